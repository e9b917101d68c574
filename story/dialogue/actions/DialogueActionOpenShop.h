#pragma once

#include <memory>
#include <string>

#include "story/dialogue/DialogueAction.h"

class NPC_Data;

namespace BrindleMark::NPC::Dialogue {

// Opens the villager's shop one frame later, so no menu changes inside a conversation step.
// Content: {"kind": "DialogueActionOpenShop", "npcData": villager (under "Data/Villagers/")}.
class DialogueActionOpenShop : public DialogueAction {
public:
    void Execute(const DialogueNode* node) const override;
    void Read(const engine::ConfigNode& fields, const std::string& where) override;

    std::shared_ptr<const NPC_Data> npcData;
};

}  // namespace BrindleMark::NPC::Dialogue
