/*
 * Decides how much of an incoming item a collection may take. The base class lets everything
 * through, the group rule lowers the amount to what the group's stack budget can hold, and the
 * category rule answers all or nothing. Conditions work only from the current stacks and have no
 * side effects, so they can be asked freely; the category rule raises its event in OnAddRefused
 * instead. Initialize must run before the group rule can count stacks, since it supplies the
 * inventory pointer.
 */
#include "platform/inventory/InvItemRestriction.h"

#include <algorithm>

#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemCategory.h"
#include "platform/inventory/InvItemCollection.h"
#include "platform/inventory/InvItemDefinition.h"

namespace engine {

namespace {

// An empty list matches every collection, so a rule without names covers the whole inventory.
bool Listed(const std::vector<std::string>& names, const InvItemCollection& collection) {
    return names.empty() || std::find(names.begin(), names.end(), collection.name()) != names.end();
}

}  // namespace

void InvItemRestriction::Initialize(InvInventory& inventory, bool /*force*/) {
    inventory_ = &inventory;
}

InvItemInfo InvItemRestriction::AddCondition(const InvItemInfo& itemInfo, const InvItemCollection& /*receiver*/) const {
    return itemInfo;
}

InvItemInfo InvItemRestriction::RemoveCondition(const InvItemInfo& itemInfo, const InvItemCollection& /*giver*/) const {
    return itemInfo;
}

bool InvGroupItemRestriction::Applies(const InvItemCollection& collection) const {
    return Listed(collectionNames_, collection);
}

// Before Initialize there is no inventory to count, so the result is 0 and the whole limit looks
// free.
int32_t InvGroupItemRestriction::StackCount() const {
    if (!inventory_) return 0;
    int32_t count = 0;
    for (const auto& c : inventory_->ItemCollections())
        if (Applies(*c)) count += static_cast<int32_t>(c->Stacks().size());
    return count;
}

InvItemInfo InvGroupItemRestriction::AddCondition(const InvItemInfo& itemInfo,
                                                  const InvItemCollection& receiver) const {
    if (!Applies(receiver) || itemInfo.IsNone()) return itemInfo;
    // What tops up existing stacks never needs a new one; new stacks are limited by the group.
    const InvItem& item = *itemInfo.Item();
    const int32_t limit = item.GetItemDefinition().StackSizeLimit();
    // Only similar stacks in the receiver give top-up room; the group's other collections matter
    // only through StackCount. With a stack size of 10, a limit of 4 stacks, 3 in use and one
    // similar stack of 7 here, room is 3 + 1 * 10 = 13, so an add of 20 is cut to 13.
    int64_t room = 0;
    for (const auto& stack : receiver.Stacks())
        if (InvItem::SimilarItems(stack->Item().get(), &item)) room += std::max(0, limit - stack->Amount());
    // Held at 0, because SetFullSizeLimit can drop the limit below the stacks already held.
    const int32_t freeStacks = std::max(0, fullSizeLimit_ - StackCount());
    // Widened to 64 bits before multiplying, as a large limit times many free stacks can exceed
    // int32_t.
    room += static_cast<int64_t>(freeStacks) * limit;
    const int64_t allowed = std::min<int64_t>(room, itemInfo.Amount());
    return allowed <= 0 ? InvItemInfo() : itemInfo.WithAmount(static_cast<int32_t>(allowed));
}

// One matching category is enough; null entries are skipped, and an empty category list allows
// nothing.
bool InvCategoryItemRestriction::Allows(const InvItemInfo& itemInfo) const {
    if (!itemInfo.Item()) return false;
    return std::any_of(categories_.begin(), categories_.end(),
                       [&](const InvItemCategory* c) { return c && c->InherentlyContains(*itemInfo.Item()); });
}

InvItemInfo InvCategoryItemRestriction::AddCondition(const InvItemInfo& itemInfo,
                                                     const InvItemCollection& receiver) const {
    if (!Listed(collectionNames_, receiver) || itemInfo.IsNone() || Allows(itemInfo)) return itemInfo;
    return {};
}

void InvCategoryItemRestriction::OnAddRefused(const InvItemInfo& itemInfo, const InvItemCollection& receiver) const {
    InvEventBus::Execute(static_cast<const void*>(&receiver),
                         InvEventNames::c_ItemCollection_OnCategoryRestriction_ItemInfo, itemInfo);
}

}  // namespace engine
