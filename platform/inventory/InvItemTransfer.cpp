/*
 * Moves items between two inventories in a fixed order: ask the receiver, remove from the giver,
 * add, then hand back the remainder. Moving within one inventory does nothing.
 */
#include "platform/inventory/InvItemTransfer.h"

#include <algorithm>

#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemCollection.h"
#include "platform/inventory/InvItemRestriction.h"

namespace engine {

InvItemInfo InvMoveItem(InvInventory& from, const InvItemInfo& info, InvInventory& to) {
    if (info.IsNone() || &from == &to) return InvItemInfo::None();
    const InvItemInfo fits = to.AddCondition(info);
    if (fits.IsNone()) {
        // The receiver's restrictions say why they refuse it, as they do for a direct add.
        if (const InvItemCollection* receiver = to.MainItemCollection())
            for (const auto& restriction : to.ItemRestrictions())
                if (restriction->AddCondition(info, *receiver).IsNone()) restriction->OnAddRefused(info, *receiver);
        return InvItemInfo::None();
    }
    // The add below uses what was really removed, which may be less than asked.
    const InvItemInfo removed = from.RemoveItem(info.WithAmount(std::min(fits.Amount(), info.Amount())));
    if (removed.IsNone()) return InvItemInfo::None();
    const InvItemInfo added = to.AddItem(InvItemInfo(removed.Item(), removed.Amount()));
    const int32_t addedAmount = added.IsNone() ? 0 : added.Amount();
    // If 5 were removed and 3 added, 2 go back to the giver.
    if (addedAmount < removed.Amount()) from.AddItem(InvItemInfo(removed.Item(), removed.Amount() - addedAmount));
    return addedAmount > 0 ? added : InvItemInfo::None();
}

}  // namespace engine
