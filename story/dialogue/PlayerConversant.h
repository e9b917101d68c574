#pragma once

#include <string>
#include <vector>

#include "core/events/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Sprite.h"

namespace BrindleMark::Predicates {
class IPredicateEvaluator;
}

namespace BrindleMark::NPC::Dialogue {

class Dialogue;
class DialogueNode;

// The one conversation runner, on the player's object: picks the opening line, moves on line
// by line, offers a choice where several replies pass their conditions, runs the lines' enter
// and exit actions and ends the conversation. Saving is refused while InDialogue holds.
//
// Content: {"type": "PlayerConversant", "gameobjectWithpredicateEvaluators": ["QuestManager", ...]}:
// the objects whose own components answer the lines' conditions.
class PlayerConversant : public engine::Component {
public:
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    // Opens the dialogue at its first root that passes its condition (one with a condition
    // before one without). A dialogue none of whose roots passes ends at once, as Quit ends one,
    // with a logged error: nothing is then current and saving is allowed.
    void StartDialogue(const Dialogue* newDialogue);
    // Several passing replies: the player chooses. One: it becomes the player's line. None: a
    // passing villager line follows (one with a condition first, else a uniform draw); with no
    // line either, the conversation ends as Quit ends it.
    void Next();
    // The chosen reply is entered and the conversation moves on at once from it.
    void SelectChoice(const DialogueNode* chosenNode);
    // Ends the running conversation: the current line's exit action runs, nothing stays current,
    // the player no longer talks, then updated and ended (with the dialogue) are announced.
    // Nothing without a conversation.
    void Quit();

    // A child of the current line, the player's or a villager's, passes its condition.
    bool HasNext() const;
    bool IsActive() const { return currentDialogue != nullptr; }
    // The current line's text by the player's sex; empty without a current line.
    std::string GetText() const;
    // The passing replies of the current line: with a condition first, then with an enter or
    // exit action, then in authored order.
    std::vector<const DialogueNode*> GetChoices() const;
    // The player's chosen name while choosing or when the player speaks; else the villager's.
    std::string GetCurrentConversantName() const;
    // None while choosing, when the player speaks, or for a villager without a portrait.
    engine::SpriteRef GetCurrentConversantPortrait() const;

    bool IsChoosing() const { return isChoosing; }
    bool InDialogue() const { return inDialogue_; }
    const Dialogue* CurrentDialogue() const { return currentDialogue; }
    // The line shown now; none outside a conversation.
    const DialogueNode* CurrentNode() const { return currentNode; }
    // The current line has no authored follow-ups or may be left; false without a line. Reads the
    // authored child names, not which children pass.
    bool CurrentDialogueNodeAllowToBreak() const;

    std::vector<engine::Ref<engine::GameObject>> gameobjectWithpredicateEvaluators;
    // Gathers, from each listed object in order, its own components that answer conditions, in
    // component order. Runs at creation; whoever changes the list later runs it again.
    void GatherPredicateEvaluators();

    Event<> OnConversationStarted;
    Event<> OnConversationUpdated;
    // Carries the dialogue that ended.
    Event<const Dialogue*> OnConversationEnded;

protected:
    void SetInDialogue(bool inDialogue) { inDialogue_ = inDialogue; }

private:
    // The evaluators still alive, in the order they were gathered.
    std::vector<Predicates::IPredicateEvaluator*> PredicateEvaluators() const;
    std::vector<const DialogueNode*> FilterOnCondition(std::vector<const DialogueNode*> nodes) const;
    void TriggerEnterAction() const;
    void TriggerExitAction() const;

    const Dialogue* currentDialogue = nullptr;
    const DialogueNode* currentNode = nullptr;
    bool isChoosing = false;
    bool inDialogue_ = false;
    // The components of the listed objects that answer conditions, in component order.
    std::vector<engine::Ref<engine::Component>> predicateEvaluators;
};

}  // namespace BrindleMark::NPC::Dialogue
