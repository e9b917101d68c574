/*
 * Supplies shop stock that depends on the current season. Configure turns season names into values
 * once, and each call to GetConditionDependentItemsForShop compares them with the clock, so the
 * result follows the season without configuring again.
 */
#include "villagers/shops/NPCShopSeasonDependentInventory.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "world/time/TimeManager.h"

namespace BrindleMark::NPC {

HOLLOWMERE_REGISTER_COMPONENT(NPCShopSeasonDependentInventory)

void NPCShopSeasonDependentInventory::Configure(const engine::ConfigNode& fields) {
    seasonAndTradingItemAmounts.clear();
    const std::string where = "NPCShopSeasonDependentInventory on " + gameObject().name();
    for (const engine::ConfigNode& node : fields.List("seasonAndTradingItemAmounts")) {
        const std::string seasonText = node.String("season");
        const auto season = SeasonFromName(seasonText);
        // An unknown name is logged and only its own pair is lost; the pairs after it are still
        // read.
        if (!season) {
            engine::Log::Error(where + ": \"" + seasonText + "\" is no season");
            continue;
        }
        seasonAndTradingItemAmounts.push_back({*season, TradingItemAmount::ReadList(node, "itemAmounts", where)});
    }
}

std::vector<TradingItemAmount> NPCShopSeasonDependentInventory::GetConditionDependentItemsForShop() {
    listOfQuestDependentItems.clear();
    const TimeManager* clock = TimeManager::Instance();
    // With no clock there is no season to match, so the shop gets nothing extra.
    if (!clock) return listOfQuestDependentItems;
    const Season season = clock->GetSeason();
    for (const SeasonAndTradingItemAmounts& pair : seasonAndTradingItemAmounts) {
        // Several pairs may name the same season; their items are joined in content order.
        if (pair.season != season) continue;
        // An entry equal to one already listed is added once only. If two pairs for the season
        // both hold the same entry, the second is dropped, while entries that compare unequal are
        // both kept.
        for (const TradingItemAmount& entry : pair.itemAmounts)
            if (std::find(listOfQuestDependentItems.begin(), listOfQuestDependentItems.end(), entry) ==
                listOfQuestDependentItems.end())
                listOfQuestDependentItems.push_back(entry);
    }
    return listOfQuestDependentItems;
}

}  // namespace BrindleMark::NPC
