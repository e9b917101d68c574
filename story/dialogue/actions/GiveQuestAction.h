#pragma once

#include <memory>
#include <string>

#include "story/dialogue/DialogueAction.h"

namespace BrindleMark::Quest {
class Quest;
}

namespace BrindleMark::NPC::Dialogue {

// Gives the quest unless the player holds it; the quest book writes the new-quest line.
// Content: {"kind": "GiveQuestAction", "quest": quest (under "Quests/")}.
class GiveQuestAction : public DialogueAction {
public:
    void Execute(const DialogueNode* node) const override;
    void Read(const engine::ConfigNode& fields, const std::string& where) override;

    std::shared_ptr<Quest::Quest> quest;
};

}  // namespace BrindleMark::NPC::Dialogue
