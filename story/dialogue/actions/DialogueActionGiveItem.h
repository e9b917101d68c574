#pragma once

#include "story/dialogue/DialogueAction.h"

namespace BrindleMark::NPC::Dialogue {

// Gives the player the items: into the inventory, or dropped at the player's feet when they do
// not all fit. Content: {"kind": "DialogueActionGiveItem", "itemDefinition": item name, "amount"}.
class DialogueActionGiveItem : public DialogueAction {
public:
    void Execute(const DialogueNode* node) const override;
    void Read(const engine::ConfigNode& fields, const std::string& where) override;

    // The item database's name of the definition.
    std::string itemDefinition;
    int amount = 0;
};

}  // namespace BrindleMark::NPC::Dialogue
