#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "villagers/shops/TradingItemAmount.h"

namespace BrindleMark::NPC {

// Stock a shop adds on top of its base stock while a condition holds.
class NPCShopConditionDependentInventory : public engine::Component {
public:
    virtual std::vector<TradingItemAmount> GetConditionDependentItemsForShop() = 0;
};

}  // namespace BrindleMark::NPC
