/*
 * Settles empty infos before looking at categories: an empty one goes after a filled one, two
 * empty ones tie, and without an order filled ones tie too.
 */
#include "items/screens/ItemInfoSortByCategories.h"

#include "platform/inventory/InvItem.h"

int ItemInfoSortByCategories::Compare(const engine::InvItemInfo& first, const engine::InvItemInfo& second) const {
    const bool firstEmpty = !first.Item();
    const bool secondEmpty = !second.Item();
    if (firstEmpty && secondEmpty) return 0;
    if (firstEmpty) return 1;
    if (secondEmpty) return -1;
    return sortingOrder ? sortingOrder->Compare(first.Item()->GetCategory(), second.Item()->GetCategory()) : 0;
}
