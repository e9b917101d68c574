#pragma once

#include <cstdint>
#include <vector>

#include "platform/inventory/InvDatabaseSwitcher.h"

namespace engine {
class ConfigNode;
class InvItemCategory;
}  // namespace engine

// The order of categories when the player organizes the inventory: a category takes the value
// of the first entry that is it or one of its ancestors; a category without one comes first.
class InventorySortingOrder : public engine::InvDatabaseSwitcher {
public:
    class ItemSlot {
    public:
        ItemSlot(int32_t value, const engine::InvItemCategory* category) : value(value), m_Category(category) {}
        const engine::InvItemCategory* Category() const { return m_Category; }

        int32_t value;
        const engine::InvItemCategory* m_Category;
    };

    const std::vector<ItemSlot>& ItemSlots() const { return m_ItemSlots; }
    const std::vector<ItemSlot>& ItemSlotsArray() const { return m_ItemSlots; }
    void SetItemSlotsArray(std::vector<ItemSlot> slots) { m_ItemSlots = std::move(slots); }
    // Entries [{"value", "category"}]; an unknown category is logged and left out.
    void Configure(const std::vector<engine::ConfigNode>& entries);

    // 1 when the second's order is smaller, -1 when the first's is, else 0.
    int32_t Compare(const engine::InvItemCategory* category1, const engine::InvItemCategory* category2) const;
    int32_t OrderOf(const engine::InvItemCategory* category) const;

    // Valid when every entry's category stands in the database.
    bool IsValidForDatabase(const engine::InvDatabase* database) const override;
    // An entry whose category the database lacks takes the most similar one, ordered last.
    void ReplaceByDatabaseEquivalents(const engine::InvDatabase& database) override;

private:
    std::vector<ItemSlot> m_ItemSlots;
};
