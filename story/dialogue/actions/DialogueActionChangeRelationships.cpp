/*
 * Reads a villager and a signed amount from content and passes both to the villager registry when
 * the dialogue runs the action.
 */
#include "story/dialogue/actions/DialogueActionChangeRelationships.h"

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "villagers/npc/NPCManager.h"
#include "villagers/npc/NPC_Data.h"

namespace BrindleMark::NPC::Dialogue {

void DialogueActionChangeRelationships::Read(const engine::ConfigNode& fields, const std::string& where) {
    npc = NPC_Data::Load(fields.String("npc"));
    if (!npc) engine::Log::Error(where + ": the action names no villager");
    // Taken as authored, with no range test here: -5 goes on to the registry as -5.
    value = fields.Int("value");
}

void DialogueActionChangeRelationships::Execute(const DialogueNode*) const {
    // Without a registry the change is logged and dropped; it is not kept for later.
    if (NPCManager* manager = NPCManager::Instance())
        manager->ChangeRelationshipsWithNPC(npc.get(), value);
    else
        engine::Log::Error("DialogueActionChangeRelationships: there is no villager registry");
}

HOLLOWMERE_REGISTER_DIALOGUE_ACTION(DialogueActionChangeRelationships)

}  // namespace BrindleMark::NPC::Dialogue
