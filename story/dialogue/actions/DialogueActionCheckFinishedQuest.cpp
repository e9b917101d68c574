/*
 * Binds a dialogue line to a quest at reading and asks the quest book to try finishing it when the
 * line's action runs.
 */
#include "story/dialogue/actions/DialogueActionCheckFinishedQuest.h"

#include "core/quests/Quest.h"
#include "core/quests/QuestManager.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"

namespace BrindleMark::NPC::Dialogue {

void DialogueActionCheckFinishedQuest::Read(const engine::ConfigNode& fields, const std::string& where) {
    quest = Quest::Quest::Load(fields.String("quest"));
    // The error leaves the action in place with a null quest.
    if (!quest) engine::Log::Error(where + ": the action names no quest");
}

void DialogueActionCheckFinishedQuest::Execute(const DialogueNode*) const {
    // The book decides whether the quest can finish; its answer is not used here, so the dialogue
    // goes on alike either way.
    if (Quest::QuestManager* book = Quest::QuestManager::Instance())
        book->TryFinishQuest(quest.get());
    else
        engine::Log::Error("DialogueActionCheckFinishedQuest: there is no quest book");
}

HOLLOWMERE_REGISTER_DIALOGUE_ACTION(DialogueActionCheckFinishedQuest)

}  // namespace BrindleMark::NPC::Dialogue
