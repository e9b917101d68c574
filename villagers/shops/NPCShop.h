#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "platform/inventory/InvEventBus.h"
#include "villagers/shops/NPCMenuOpener.h"
#include "villagers/shops/TradingItemAmount.h"

namespace engine {
class InvInventoryGrid;
class InvShop;
class InvShopMenuOpener;
}  // namespace engine

namespace BrindleMark::NPC {

// A villager's shop: fills its own inventory with the base stock, plus what finished quests and
// the season unlock, and opens the shop menu priced by the player's Bartering.
// Content: {"type": "NPCShop", "shopItems": [{"item": "Parsnip Seeds", "amount": 20}],
//   "forceInitializeEachTime": false} beside an InvInventory, an InvShop and an InvShopMenuOpener.
// A shop with a quest or season part refills its whole stock at every opening; one without keeps
// what was bought and sold.
class NPCShop : public NPCMenuOpener {
public:
    std::vector<TradingItemAmount> shopItems;
    bool forceInitializeEachTime = false;
    engine::Ref<engine::InvShopMenuOpener> shopMenuOpener;
    std::vector<engine::Ref<engine::InvInventoryGrid>> grids;
    engine::Ref<engine::InvShop> shop;

    void Configure(const engine::ConfigNode& fields) override;
    void OnDestroy() override;

    // Fills the stock when needed, then opens the shop.
    void Open();
    void Initialize();
    void OpenShop();

    bool Initialized() const { return initialized; }

private:
    void InitializeReferences();

    bool initialized = false;
    bool initializedReferences = false;
    engine::InvEventBus::Handle boughtHandle = 0;
    engine::InvEventBus::Handle soldHandle = 0;
};

}  // namespace BrindleMark::NPC
