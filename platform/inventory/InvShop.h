#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvCurrency.h"
#include "platform/inventory/InvItemInfo.h"

namespace engine {

class InvInventory;
class InvCurrencyOwner;
class InvItem;

// Sells items for their "BuyPrice" x buy modifier and buys them for their "SellPrice" x sell
// modifier (rounded to the nearest root coin). An item without the price attribute is not
// traded. A trade is all or nothing: a buy that the buyer cannot pay, or whose items do not all
// fit, changes nothing (a full inventory raises the global "c_Inventory_OnBuyErrorInventoryFull").
// With finite stock the shop's own inventory (on its object) gives and takes the items.
// Configured fields: "buyModifier" (1), "sellModifier" (1), "infiniteStock" (true).
class InvShop : public Component {
public:
    static constexpr std::string_view kBuyPriceAttribute = "BuyPrice";
    static constexpr std::string_view kSellPriceAttribute = "SellPrice";

    float BuyModifier() const { return buyModifier_; }
    float SellModifier() const { return sellModifier_; }
    void SetModifiers(float buy, float sell);
    bool InfiniteStock() const { return infiniteStock_; }
    void SetInfiniteStock(bool infinite) { infiniteStock_ = infinite; }
    InvInventory* ShopInventory() const;

    bool IsBuyable(const InvItem& item) const;
    bool IsSellable(const InvItem& item) const;
    // Price of one item in the root currency, modifier applied.
    uint64_t BuyPriceInRoot(const InvItem& item) const;
    uint64_t SellPriceInRoot(const InvItem& item) const;
    InvCurrencyAmounts BuyPrice(const InvItem& item, int32_t amount = 1) const;
    InvCurrencyAmounts SellPrice(const InvItem& item, int32_t amount = 1) const;

    bool BuyItem(InvInventory& buyerInventory, InvCurrencyOwner& buyer, const InvItemInfo& itemInfo);
    bool SellItem(InvInventory& sellerInventory, InvCurrencyOwner& seller, const InvItemInfo& itemInfo);

    void Configure(const ConfigNode& fields) override;

private:
    uint64_t PriceInRoot(const InvItem& item, std::string_view attribute, float modifier) const;

    float buyModifier_ = 1;
    float sellModifier_ = 1;
    bool infiniteStock_ = true;
};

}  // namespace engine
