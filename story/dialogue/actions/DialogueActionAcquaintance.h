#pragma once

#include <memory>
#include <string>

#include "story/dialogue/DialogueAction.h"

class NPC_Data;

namespace BrindleMark::NPC::Dialogue {

// The player is now acquainted with the villager.
// Content: {"kind": "DialogueActionAcquaintance", "npc": villager (under "Data/Villagers/")}.
class DialogueActionAcquaintance : public DialogueAction {
public:
    void Execute(const DialogueNode* node) const override;
    void Read(const engine::ConfigNode& fields, const std::string& where) override;

    std::shared_ptr<const NPC_Data> npc;
};

}  // namespace BrindleMark::NPC::Dialogue
