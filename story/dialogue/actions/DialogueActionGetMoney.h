#pragma once

#include "story/dialogue/DialogueAction.h"

namespace BrindleMark::NPC::Dialogue {

// Takes the whole sum from the player when the player can pay it all; otherwise nothing, and no
// message. Content: {"kind": "DialogueActionGetMoney", "gold", "silver", "bronze"}.
class DialogueActionGetMoney : public DialogueAction {
public:
    void Execute(const DialogueNode* node) const override;
    void Read(const engine::ConfigNode& fields, const std::string& where) override;
    // In Bronze: 1 Gold = 100 Silver = 10,000 Bronze.
    int TotalBronze() const;

    int gold = 0;
    int silver = 0;
    int bronze = 0;
};

}  // namespace BrindleMark::NPC::Dialogue
