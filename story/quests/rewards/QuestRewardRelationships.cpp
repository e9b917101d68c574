/*
 * Loads the villager once, while the fields are read, so that naming and giving the reward both
 * work on the held NPC_Data; the change itself is handed to the NPCManager.
 */
#include "story/quests/rewards/QuestRewardRelationships.h"

#include <algorithm>
#include <string>

#include "core/quests/QuestKinds.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "villagers/npc/NPCManager.h"
#include "villagers/npc/NPC_Data.h"

namespace BrindleMark::Quest {

HOLLOWMERE_REGISTER_QUEST_REWARD(QuestRewardRelationships)

void QuestRewardRelationships::ReadFields(const engine::ConfigNode& node) {
    const std::string name = node.String("npc");
    // An empty name leaves npc null, which later yields the name "NULL" and, on giving, an error
    // instead of a change.
    if (!name.empty()) npc = NPC_Data::Load(name);
    changeRelationshipsValue = node.Int("changeRelationshipsValue");
}

std::string QuestRewardRelationships::GetRewardName() {
    if (!npc) return "NULL";
    std::string name = TextCatalog::Manager::GetText(WordIDs::QuestReward_Relationships) + " " +
                       TextCatalog::Manager::GetText(npc->charName);
    // std::remove only moves the kept characters forward and erase cuts off the rest: "Ann\r"
    // becomes "Ann".
    name.erase(std::remove(name.begin(), name.end(), '\r'), name.end());
    return name;
}

std::string QuestRewardRelationships::GetRewardAmountText() {
    return std::to_string(changeRelationshipsValue);
}

void QuestRewardRelationships::GiveReward() {
    NPC::NPCManager* villagers = NPC::NPCManager::Instance();
    if (!npc || !villagers) {
        engine::Log::Error("A relationship reward has no villager or no villager registry");
        return;
    }
    villagers->ChangeRelationshipsWithNPC(npc.get(), changeRelationshipsValue);
}

}  // namespace BrindleMark::Quest
