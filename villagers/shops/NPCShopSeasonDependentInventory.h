#pragma once

#include <vector>

#include "core/types/Season.h"
#include "villagers/shops/NPCShopConditionDependentInventory.h"

namespace BrindleMark::NPC {

// Stock sold in one season only.
// Content: {"type": "NPCShopSeasonDependentInventory", "seasonAndTradingItemAmounts":
//   [{"season": "Spring", "itemAmounts": [{"item": "Potato Seeds", "amount": 10}]}]}
class NPCShopSeasonDependentInventory : public NPCShopConditionDependentInventory {
public:
    struct SeasonAndTradingItemAmounts {
        Season season = Season::Spring;
        std::vector<TradingItemAmount> itemAmounts;
    };

    std::vector<SeasonAndTradingItemAmounts> seasonAndTradingItemAmounts;
    std::vector<TradingItemAmount> listOfQuestDependentItems;

    void Configure(const engine::ConfigNode& fields) override;
    // The entries of the current season's pairs, each entry once.
    std::vector<TradingItemAmount> GetConditionDependentItemsForShop() override;
};

}  // namespace BrindleMark::NPC
