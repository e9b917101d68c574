/*
 * Ranks item categories by a configured list and compares two of them by rank. The list is
 * searched from the front, so its sequence decides which entry a category matches, while the
 * entry's value decides the rank. The database methods check that the entries point at a given
 * database's own category objects and swap those that don't.
 */
#include "items/screens/InventorySortingOrder.h"

#include <limits>
#include <string>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvDatabase.h"
#include "platform/inventory/InvItemCategory.h"
#include "platform/inventory/InvRegistry.h"

void InventorySortingOrder::Configure(const std::vector<engine::ConfigNode>& entries) {
    m_ItemSlots.clear();
    for (const engine::ConfigNode& entry : entries) {
        const std::string name = entry.String("category");
        const engine::InvItemCategory* category = engine::InvRegistry::GetItemCategory(name);
        if (!category) {
            engine::Log::Error("InventorySortingOrder: unknown category '" + name + "'");
            continue;
        }
        m_ItemSlots.emplace_back(entry.Int("value"), category);
    }
}

int32_t InventorySortingOrder::OrderOf(const engine::InvItemCategory* category) const {
    // A specific category must stand before its ancestor: with the parent listed first at 10 and
    // the child second at 20, the child gets 10.
    if (category)
        for (const ItemSlot& slot : m_ItemSlots)
            if (slot.m_Category && category->IsOrDescendsFrom(*slot.m_Category)) return slot.value;
    return std::numeric_limits<int32_t>::min();
}

int32_t InventorySortingOrder::Compare(const engine::InvItemCategory* category1,
                                       const engine::InvItemCategory* category2) const {
    const int32_t first = OrderOf(category1);
    const int32_t second = OrderOf(category2);
    // Compared rather than subtracted, since the minimum given to unlisted categories would
    // overflow a subtraction.
    if (second < first) return 1;
    if (first < second) return -1;
    return 0;
}

bool InventorySortingOrder::IsValidForDatabase(const engine::InvDatabase* database) const {
    if (!database) return false;
    // Compares pointers, so a category of the same name from another database does not pass.
    for (const ItemSlot& slot : m_ItemSlots)
        if (!slot.m_Category || database->FindCategory(slot.m_Category->name()) != slot.m_Category) return false;
    return true;
}

void InventorySortingOrder::ReplaceByDatabaseEquivalents(const engine::InvDatabase& database) {
    for (ItemSlot& slot : m_ItemSlots) {
        if (slot.m_Category && database.FindCategory(slot.m_Category->name()) == slot.m_Category) continue;
        slot.m_Category = slot.m_Category ? engine::InvMostSimilarCategory(database, *slot.m_Category) : nullptr;
        // The old value is given up; replaced entries all tie at the end.
        slot.value = std::numeric_limits<int32_t>::max();
    }
}
