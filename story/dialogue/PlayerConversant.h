#pragma once

#include "core/events/Event.h"
#include "platform/engine/Component.h"

namespace BrindleMark::NPC::Dialogue {

class Dialogue;

// The one conversation runner on the player's object.
class PlayerConversant : public engine::Component {
public:
    // Makes the dialogue current, marks the player as talking and announces it (started, then
    // updated).
    void StartDialogue(const Dialogue* newDialogue);

    bool InDialogue() const { return inDialogue_; }
    const Dialogue* CurrentDialogue() const { return currentDialogue_; }

    Event<> OnConversationStarted;
    Event<> OnConversationUpdated;
    // Carries the dialogue that ended.
    Event<const Dialogue*> OnConversationEnded;

protected:
    void SetInDialogue(bool inDialogue) { inDialogue_ = inDialogue; }

private:
    bool inDialogue_ = false;
    const Dialogue* currentDialogue_ = nullptr;
};

}  // namespace BrindleMark::NPC::Dialogue
