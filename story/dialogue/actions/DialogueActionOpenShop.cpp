/*
 * Ties a dialogue line to a villager's shop: the villager is loaded at reading, the registry is
 * asked to open the shop at execution.
 */
#include "story/dialogue/actions/DialogueActionOpenShop.h"

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "villagers/npc/NPCManager.h"
#include "villagers/npc/NPC_Data.h"

namespace BrindleMark::NPC::Dialogue {

void DialogueActionOpenShop::Read(const engine::ConfigNode& fields, const std::string& where) {
    npcData = NPC_Data::Load(fields.String("npcData"));
    // The message carries where, the place in the content; npcData stays null.
    if (!npcData) engine::Log::Error(where + ": the action names no villager");
}

void DialogueActionOpenShop::Execute(const DialogueNode*) const {
    // Only the request is made here; the registry does the opening.
    if (NPCManager* manager = NPCManager::Instance())
        manager->OpenNPCShop(npcData.get());
    else
        engine::Log::Error("DialogueActionOpenShop: there is no villager registry");
}

HOLLOWMERE_REGISTER_DIALOGUE_ACTION(DialogueActionOpenShop)

}  // namespace BrindleMark::NPC::Dialogue
