#pragma once

#include <memory>
#include <vector>

#include "villagers/shops/NPCShopConditionDependentInventory.h"

namespace BrindleMark::Quest {
class Quest;
}

namespace BrindleMark::NPC {

// Stock unlocked by finished quests. A quest listed twice adds its items twice.
// Content: {"type": "NPCShopQuestDependentInventory", "questAndTradingItemAmounts":
//   [{"quest": "VillageNeeds", "itemAmounts": [{"item": "Cauliflower Seeds", "amount": 5}]}]}
// (a quest named under "Quests/")
class NPCShopQuestDependentInventory : public NPCShopConditionDependentInventory {
public:
    struct QuestAndTradingItemAmounts {
        std::shared_ptr<Quest::Quest> quest;
        std::vector<TradingItemAmount> itemAmounts;
    };

    std::vector<QuestAndTradingItemAmounts> questAndTradingItemAmounts;
    std::vector<TradingItemAmount> listOfQuestDependentItems;

    void Configure(const engine::ConfigNode& fields) override;
    // The items of every pair whose quest the player has finished, in order.
    std::vector<TradingItemAmount> GetConditionDependentItemsForShop() override;
};

}  // namespace BrindleMark::NPC
