#pragma once

#include <memory>
#include <string>

#include "story/dialogue/DialogueAction.h"

class NPC_Data;

namespace BrindleMark::NPC::Dialogue {

// Adds the value (negative takes away) to the relationship, which stays within 0..100.
// Content: {"kind": "DialogueActionChangeRelationships", "npc": villager (under "Data/Villagers/"), "value"}.
class DialogueActionChangeRelationships : public DialogueAction {
public:
    void Execute(const DialogueNode* node) const override;
    void Read(const engine::ConfigNode& fields, const std::string& where) override;

    std::shared_ptr<const NPC_Data> npc;
    int value = 0;
};

}  // namespace BrindleMark::NPC::Dialogue
