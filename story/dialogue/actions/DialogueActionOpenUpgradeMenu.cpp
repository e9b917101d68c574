/*
 * Ties a dialogue line to a villager's upgrade panel: the villager is loaded at reading, the
 * registry gets the request at execution.
 */
#include "story/dialogue/actions/DialogueActionOpenUpgradeMenu.h"

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "villagers/npc/NPCManager.h"
#include "villagers/npc/NPC_Data.h"

namespace BrindleMark::NPC::Dialogue {

void DialogueActionOpenUpgradeMenu::Read(const engine::ConfigNode& fields, const std::string& where) {
    npcData = NPC_Data::Load(fields.String("npcData"));
    // After this error the action still exists, with npcData null.
    if (!npcData) engine::Log::Error(where + ": the action names no villager");
}

void DialogueActionOpenUpgradeMenu::Execute(const DialogueNode*) const {
    // The registry is fetched at each run; without one the request is logged and dropped.
    if (NPCManager* manager = NPCManager::Instance())
        manager->OpenNPCUpgrades(npcData.get());
    else
        engine::Log::Error("DialogueActionOpenUpgradeMenu: there is no villager registry");
}

HOLLOWMERE_REGISTER_DIALOGUE_ACTION(DialogueActionOpenUpgradeMenu)

}  // namespace BrindleMark::NPC::Dialogue
