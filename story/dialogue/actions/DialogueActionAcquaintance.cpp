/*
 * Turns a content entry into a villager reference and, when the line's action runs, reports the
 * acquaintance to the villager registry.
 */
#include "story/dialogue/actions/DialogueActionAcquaintance.h"

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "villagers/npc/NPCManager.h"
#include "villagers/npc/NPC_Data.h"

namespace BrindleMark::NPC::Dialogue {

void DialogueActionAcquaintance::Read(const engine::ConfigNode& fields, const std::string& where) {
    npc = NPC_Data::Load(fields.String("npc"));
    // A failed load is only logged, with where telling the place in the content; npc then stays
    // null.
    if (!npc) engine::Log::Error(where + ": the action names no villager");
}

void DialogueActionAcquaintance::Execute(const DialogueNode*) const {
    // The registry is looked up at each run, so reading the content does not need it.
    if (NPCManager* manager = NPCManager::Instance())
        manager->NPCAcquaintanceHappened(npc.get());
    else
        engine::Log::Error("DialogueActionAcquaintance: there is no villager registry");
}

HOLLOWMERE_REGISTER_DIALOGUE_ACTION(DialogueActionAcquaintance)

}  // namespace BrindleMark::NPC::Dialogue
