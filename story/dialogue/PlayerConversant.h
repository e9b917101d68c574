#pragma once

#include "core/events/Event.h"
#include "platform/engine/Component.h"

namespace BrindleMark::NPC::Dialogue {

class Dialogue;
class DialogueNode;

// The one conversation runner on the player's object.
class PlayerConversant : public engine::Component {
public:
    // Makes the dialogue current, marks the player as talking and announces it (started, then
    // updated).
    void StartDialogue(const Dialogue* newDialogue);

    // Ends the running conversation: nothing is current any more, the player is no longer
    // talking, and the end is announced with the dialogue that ended. Nothing without one.
    void Quit();

    bool InDialogue() const { return inDialogue_; }
    const Dialogue* CurrentDialogue() const { return currentDialogue_; }
    // The node shown now; none outside a conversation.
    const DialogueNode* CurrentNode() const { return currentNode_; }
    void SetCurrentNode(const DialogueNode* node) { currentNode_ = node; }

    Event<> OnConversationStarted;
    Event<> OnConversationUpdated;
    // Carries the dialogue that ended.
    Event<const Dialogue*> OnConversationEnded;

protected:
    void SetInDialogue(bool inDialogue) { inDialogue_ = inDialogue; }

private:
    bool inDialogue_ = false;
    const Dialogue* currentDialogue_ = nullptr;
    const DialogueNode* currentNode_ = nullptr;
};

}  // namespace BrindleMark::NPC::Dialogue
