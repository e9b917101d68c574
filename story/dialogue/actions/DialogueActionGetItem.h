#pragma once

#include "story/dialogue/DialogueAction.h"

namespace BrindleMark::NPC::Dialogue {

// Takes the items from the player's inventory without testing first (the line's condition is
// expected to have); what goes when the player holds fewer is the inventory's rule. No message.
// Content: {"kind": "DialogueActionGetItem", "itemDefinition": item name, "amount"}.
class DialogueActionGetItem : public DialogueAction {
public:
    void Execute(const DialogueNode* node) const override;
    void Read(const engine::ConfigNode& fields, const std::string& where) override;

    // The item database's name of the definition.
    std::string itemDefinition;
    int amount = 0;
};

}  // namespace BrindleMark::NPC::Dialogue
