#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/inventory/InvItemCollection.h"

namespace engine {

class InvItemCategory;

// A collection of numbered slots, one stack each (equipment: "PlayerEquipped"). An add names a
// target slot, or -1 for the first free one; an add into a slot held by another kind of item is
// refused, and a free target slot gets a stack of its own. Without a target, an add tops up
// stacks in any slot first, like every collection.
// Stacks keep their slot until they leave.
//
// A slot may be given a category: it then takes only items of that category or its descendants
// (the equipment's head slot takes only head wear). TargetSlotIndex answers where an item would
// go when placed by hand: the first free slot that takes it, else the first taken slot that takes
// it (whose stack the caller moves out first), else -1.
class InvItemSlotCollection : public InvItemCollection {
public:
    static std::shared_ptr<InvItemSlotCollection> Create(
        std::string name, int32_t slotCount, InvItemCollectionPurpose purpose = InvItemCollectionPurpose::Equipped);

    int32_t SlotCount() const { return static_cast<int32_t>(slots_.size()); }
    std::shared_ptr<InvItemStack> StackAtSlot(int32_t slot) const;
    InvItemInfo ItemInfoAtSlot(int32_t slot) const { return InvItemInfo::FromStack(StackAtSlot(slot)); }
    // The slot of the stack, or -1.
    int32_t SlotOf(const InvItemStack& stack) const;

    using InvItemCollection::AddItem;
    InvItemInfo AddItem(const InvItemInfo& itemInfo) override { return AddItem(itemInfo, -1); }
    InvItemInfo AddItem(const InvItemInfo& itemInfo, int32_t targetSlot);
    // Null: the slot takes any item. Out-of-range slots are ignored.
    void SetSlotCategory(int32_t slot, const InvItemCategory* category);
    const InvItemCategory* SlotCategory(int32_t slot) const;
    bool SlotAccepts(int32_t slot, const InvItem& item) const;
    int32_t TargetSlotIndex(const InvItemInfo& itemInfo) const;

    // Takes the whole stack of the slot; returns it (None when empty).
    InvItemInfo RemoveSlot(int32_t slot);

private:
    InvItemSlotCollection(std::string name, InvItemCollectionPurpose purpose, int32_t slotCount);
    void Sync() const;

    mutable std::vector<std::weak_ptr<InvItemStack>> slots_;
    std::vector<const InvItemCategory*> slotCategories_;
};

}  // namespace engine
