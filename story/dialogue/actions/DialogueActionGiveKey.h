#pragma once

#include <memory>
#include <string>

#include "story/dialogue/DialogueAction.h"

namespace BrindleMark::Quest {
class Quest;
}

namespace BrindleMark::NPC::Dialogue {

// Sends the key of the quest, which its objectives waiting for that key count.
// Content: {"kind": "DialogueActionGiveKey", "quest": quest (under "Quests/"), "key"}.
class DialogueActionGiveKey : public DialogueAction {
public:
    void Execute(const DialogueNode* node) const override;
    void Read(const engine::ConfigNode& fields, const std::string& where) override;

    std::shared_ptr<Quest::Quest> quest;
    std::string key;
};

}  // namespace BrindleMark::NPC::Dialogue
