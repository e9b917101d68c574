/*
 * Reads a quest and a key from content and sends the pair out through the global event handler
 * when the action runs.
 */
#include "story/dialogue/actions/DialogueActionGiveKey.h"

#include "core/events/EventHandler.h"
#include "core/quests/Quest.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"

namespace BrindleMark::NPC::Dialogue {

void DialogueActionGiveKey::Read(const engine::ConfigNode& fields, const std::string& where) {
    quest = Quest::Quest::Load(fields.String("quest"));
    // Reading goes on after the error, so key is filled even when quest is null.
    if (!quest) engine::Log::Error(where + ": the action names no quest");
    key = fields.String("key");
}

void DialogueActionGiveKey::Execute(const DialogueNode*) const {
    EventHandler::CallQuestStringKey(quest.get(), key);
}

HOLLOWMERE_REGISTER_DIALOGUE_ACTION(DialogueActionGiveKey)

}  // namespace BrindleMark::NPC::Dialogue
