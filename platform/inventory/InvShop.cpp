/*
 * Prices items and carries out trades between a shop and another inventory. Both directions scale
 * an item's price attribute by a modifier and multiply it by the amount in root currency. A
 * purchase runs its checks before any goods or money move, while a sale takes the goods first and
 * pays for what came out. Completion events go out last, when both sides are settled.
 */
#include "platform/inventory/InvShop.h"

#include <cmath>
#include <limits>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvCurrencyOwner.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"

namespace engine {

namespace {

// Saturates instead of wrapping, so a huge order can't come out cheap: a price of 2^63 times 3
// gives the uint64_t maximum. A negative amount counts as 0, and the n != 0 test also guards the
// division.
uint64_t Times(uint64_t price, int32_t amount) {
    const uint64_t n = amount < 0 ? 0 : static_cast<uint64_t>(amount);
    return n != 0 && price > std::numeric_limits<uint64_t>::max() / n ? std::numeric_limits<uint64_t>::max()
                                                                      : price * n;
}

}  // namespace

void InvShop::SetModifiers(float buy, float sell) {
    // Negative or non-finite modifiers would pay the buyer.
    buyModifier_ = std::isfinite(buy) && buy > 0 ? buy : 0;
    sellModifier_ = std::isfinite(sell) && sell > 0 ? sell : 0;
}

InvInventory* InvShop::ShopInventory() const {
    return gameObject().GetComponent<InvInventory>();
}

bool InvShop::IsBuyable(const InvItem& item) const {
    return item.HasAttribute(kBuyPriceAttribute);
}

bool InvShop::IsSellable(const InvItem& item) const {
    return item.HasAttribute(kSellPriceAttribute);
}

// Returns 0 when the attribute can't be read as currency amounts. Otherwise halves round away from
// zero: a total of 25 with modifier 1.5 is 37.5, which becomes 38.
uint64_t InvShop::PriceInRoot(const InvItem& item, std::string_view attribute, float modifier) const {
    InvCurrencyAmounts price;
    if (!item.TryGetAttributeValue(attribute, price)) return 0;
    const double value = std::round(static_cast<double>(price.TotalInRoot()) * modifier);
    if (!(value > 0)) return 0;
    // Casting a double beyond the uint64_t range is undefined, so the cap sits just under 2^64
    // (about 1.845e19).
    return value >= 1.8e19 ? std::numeric_limits<uint64_t>::max() : static_cast<uint64_t>(value);
}

uint64_t InvShop::BuyPriceInRoot(const InvItem& item) const {
    return PriceInRoot(item, kBuyPriceAttribute, buyModifier_);
}

uint64_t InvShop::SellPriceInRoot(const InvItem& item) const {
    return PriceInRoot(item, kSellPriceAttribute, sellModifier_);
}

// Rounding happens per item before multiplying, so three items at 37.5 cost 3 x 38 = 114, not 113.
// BuyItem computes its cost the same way, which keeps the shown price and the charge equal.
InvCurrencyAmounts InvShop::BuyPrice(const InvItem& item, int32_t amount) const {
    return InvCurrencyOwner::FromRoot(Times(BuyPriceInRoot(item), amount));
}

InvCurrencyAmounts InvShop::SellPrice(const InvItem& item, int32_t amount) const {
    return InvCurrencyOwner::FromRoot(Times(SellPriceInRoot(item), amount));
}

bool InvShop::BuyItem(InvInventory& buyerInventory, InvCurrencyOwner& buyer, const InvItemInfo& itemInfo) {
    if (itemInfo.IsNone() || !IsBuyable(*itemInfo.Item())) return false;
    // A null stock past the next check means infinite stock, and the removal further down is then
    // skipped.
    InvInventory* stock = infiniteStock_ ? nullptr : ShopInventory();
    if (!infiniteStock_ && (!stock || stock->GetItemAmount(itemInfo.Item()->GetItemDefinition()) < itemInfo.Amount()))
        return false;
    const uint64_t cost = Times(BuyPriceInRoot(*itemInfo.Item()), itemInfo.Amount());
    if (buyer.TotalInRoot() < cost) return false;
    const InvItemInfo wanted(itemInfo.Item(), itemInfo.Amount());
    // Asks how much would fit before anything is taken; a partial fit refuses the whole purchase.
    const InvItemInfo fits = buyerInventory.AddCondition(wanted);
    if (fits.IsNone() || fits.Amount() < wanted.Amount()) {
        InvEventBus::ExecuteGlobal(InvEventNames::c_Inventory_OnBuyErrorInventoryFull);
        return false;
    }
    if (stock) stock->RemoveItem(itemInfo.Item()->GetItemDefinition(), itemInfo.Amount());
    buyer.RemoveInRoot(cost);
    const InvItemInfo added = buyerInventory.AddItem(wanted);
    InvEventBus::Execute(static_cast<const void*>(&buyerInventory.gameObject()),
                         InvEventNames::InventoryGameObject_OnBuyComplete_ItemInfo, added);
    InvEventBus::Execute(static_cast<const void*>(&gameObject()),
                         InvEventNames::ShopGameObject_OnBuyComplete_BuyerInventory_ItemInfo, &buyerInventory, added);
    return true;
}

bool InvShop::SellItem(InvInventory& sellerInventory, InvCurrencyOwner& seller, const InvItemInfo& itemInfo) {
    if (itemInfo.IsNone() || !IsSellable(*itemInfo.Item())) return false;
    // The source is kept only if it lies in the seller's inventory; otherwise just item and amount
    // go to RemoveItem.
    InvItemInfo from = itemInfo;
    if (!from.ItemCollection() || from.Inventory() != &sellerInventory)
        from = InvItemInfo(itemInfo.Item(), itemInfo.Amount());
    const InvItemInfo removed = sellerInventory.RemoveItem(from);
    if (removed.IsNone()) return false;
    if (removed.Amount() < itemInfo.Amount()) {
        // Not that many to sell: put them back and refuse.
        sellerInventory.AddItem(removed);
        return false;
    }
    seller.AddInRoot(Times(SellPriceInRoot(*itemInfo.Item()), removed.Amount()));
    // From here on the removed info is used, so stock and listeners get what actually left the
    // seller.
    if (!infiniteStock_)
        if (InvInventory* stock = ShopInventory()) stock->AddItem(removed);
    InvEventBus::Execute(static_cast<const void*>(&sellerInventory.gameObject()),
                         InvEventNames::InventoryGameObject_OnSellComplete_ItemInfo, removed);
    InvEventBus::Execute(static_cast<const void*>(&gameObject()),
                         InvEventNames::ShopGameObject_OnSellComplete_SellerInventory_ItemInfo, &sellerInventory,
                         removed);
    return true;
}

void InvShop::Configure(const ConfigNode& fields) {
    SetModifiers(fields.Float("buyModifier", 1), fields.Float("sellModifier", 1));
    infiniteStock_ = fields.Bool("infiniteStock", true);
}

HOLLOWMERE_REGISTER_COMPONENT(InvShop)

}  // namespace engine
