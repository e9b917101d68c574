/*
 * Loads a quest at reading and passes it to the quest book when the dialogue runs the action.
 */
#include "story/dialogue/actions/GiveQuestAction.h"

#include "core/quests/Quest.h"
#include "core/quests/QuestManager.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"

namespace BrindleMark::NPC::Dialogue {

void GiveQuestAction::Read(const engine::ConfigNode& fields, const std::string& where) {
    quest = Quest::Quest::Load(fields.String("quest"));
    // Logged once at reading, with the place in the content; quest stays null.
    if (!quest) engine::Log::Error(where + ": the action names no quest");
}

void GiveQuestAction::Execute(const DialogueNode*) const {
    // The action does not test whether the player holds the quest; that is left to the book, so
    // running it again needs no guard here.
    if (Quest::QuestManager* book = Quest::QuestManager::Instance())
        book->AddQuestToPlayer(quest.get());
    else
        engine::Log::Error("GiveQuestAction: there is no quest book");
}

HOLLOWMERE_REGISTER_DIALOGUE_ACTION(GiveQuestAction)

}  // namespace BrindleMark::NPC::Dialogue
