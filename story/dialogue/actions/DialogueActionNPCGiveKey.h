#pragma once

#include <memory>
#include <string>

#include "story/dialogue/DialogueAction.h"

class NPC_Data;

namespace BrindleMark::NPC::Dialogue {

// Stores the key with the villager and announces it.
// Content: {"kind": "DialogueActionNPCGiveKey", "npc": villager (under "Data/Villagers/"), "key"}.
class DialogueActionNPCGiveKey : public DialogueAction {
public:
    void Execute(const DialogueNode* node) const override;
    void Read(const engine::ConfigNode& fields, const std::string& where) override;

    std::shared_ptr<const NPC_Data> npc;
    std::string key;
};

}  // namespace BrindleMark::NPC::Dialogue
