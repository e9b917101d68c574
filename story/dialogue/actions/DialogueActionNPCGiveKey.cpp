/*
 * Reads a villager and a key from content and has the villager registry take the key when the
 * action runs.
 */
#include "story/dialogue/actions/DialogueActionNPCGiveKey.h"

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "villagers/npc/NPCManager.h"
#include "villagers/npc/NPC_Data.h"

namespace BrindleMark::NPC::Dialogue {

void DialogueActionNPCGiveKey::Read(const engine::ConfigNode& fields, const std::string& where) {
    npc = NPC_Data::Load(fields.String("npc"));
    // A failed load is logged and leaves npc null; the key is still read.
    if (!npc) engine::Log::Error(where + ": the action names no villager");
    key = fields.String("key");
}

void DialogueActionNPCGiveKey::Execute(const DialogueNode*) const {
    // This action keeps no record of its own: without a registry the key is logged as
    // undeliverable and lost.
    if (NPCManager* manager = NPCManager::Instance())
        manager->NPCGivenKey(npc.get(), key);
    else
        engine::Log::Error("DialogueActionNPCGiveKey: there is no villager registry");
}

HOLLOWMERE_REGISTER_DIALOGUE_ACTION(DialogueActionNPCGiveKey)

}  // namespace BrindleMark::NPC::Dialogue
