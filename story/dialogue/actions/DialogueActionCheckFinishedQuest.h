#pragma once

#include <memory>
#include <string>

#include "story/dialogue/DialogueAction.h"

namespace BrindleMark::Quest {
class Quest;
}

namespace BrindleMark::NPC::Dialogue {

// Finishes and rewards the quest when all its objectives are met; otherwise nothing.
// Content: {"kind": "DialogueActionCheckFinishedQuest", "quest": quest (under "Quests/")}.
class DialogueActionCheckFinishedQuest : public DialogueAction {
public:
    void Execute(const DialogueNode* node) const override;
    void Read(const engine::ConfigNode& fields, const std::string& where) override;

    std::shared_ptr<Quest::Quest> quest;
};

}  // namespace BrindleMark::NPC::Dialogue
