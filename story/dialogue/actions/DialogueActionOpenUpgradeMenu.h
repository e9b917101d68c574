#pragma once

#include <memory>
#include <string>

#include "story/dialogue/DialogueAction.h"

class NPC_Data;

namespace BrindleMark::NPC::Dialogue {

// Opens the villager's upgrade panel one frame later, so no menu changes inside a conversation step.
// Content: {"kind": "DialogueActionOpenUpgradeMenu", "npcData": villager (under "Data/Villagers/")}.
class DialogueActionOpenUpgradeMenu : public DialogueAction {
public:
    void Execute(const DialogueNode* node) const override;
    void Read(const engine::ConfigNode& fields, const std::string& where) override;

    std::shared_ptr<const NPC_Data> npcData;
};

}  // namespace BrindleMark::NPC::Dialogue
