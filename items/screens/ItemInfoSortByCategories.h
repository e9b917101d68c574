/*
 * Adapts a category order to the inventory's sorter interface, with Compare doing the work.
 */
#pragma once

#include <memory>

#include "items/screens/InventorySortingOrder.h"
#include "platform/inventory/InvItemSorter.h"

// Sorts item infos by their categories' order; empty infos go last.
class ItemInfoSortByCategories : public engine::InvItemSorter {
public:
    explicit ItemInfoSortByCategories(std::shared_ptr<const InventorySortingOrder> order)
        : sortingOrder(std::move(order)) {}

    int Compare(const engine::InvItemInfo& first, const engine::InvItemInfo& second) const override;
    const InvItemSorter& Comparer() const { return *this; }

    // Shared with whoever built the sorter, so later changes to the order affect the next
    // comparison. May be null.
    std::shared_ptr<const InventorySortingOrder> sortingOrder;
};
