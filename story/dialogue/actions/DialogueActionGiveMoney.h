#pragma once

#include "story/dialogue/DialogueAction.h"

namespace BrindleMark::NPC::Dialogue {

// Pays the player the three coin counts with the coin reward's line, also when all are 0.
// Content: {"kind": "DialogueActionGiveMoney", "gold", "silver", "bronze"}.
class DialogueActionGiveMoney : public DialogueAction {
public:
    void Execute(const DialogueNode* node) const override;
    void Read(const engine::ConfigNode& fields, const std::string& where) override;

    int gold = 0;
    int silver = 0;
    int bronze = 0;
};

}  // namespace BrindleMark::NPC::Dialogue
