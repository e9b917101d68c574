#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/inventory/InvItemCollection.h"

namespace engine {

// A collection of numbered slots, one stack each (equipment: "PlayerEquipped"). An add names a
// target slot, or -1 for the first free one; an add into a slot held by another kind of item is
// refused. Without a target, an add tops up stacks in any slot first, like every collection.
// Stacks keep their slot until they leave.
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
    // Takes the whole stack of the slot; returns it (None when empty).
    InvItemInfo RemoveSlot(int32_t slot);

private:
    InvItemSlotCollection(std::string name, InvItemCollectionPurpose purpose, int32_t slotCount);
    void Sync() const;

    mutable std::vector<std::weak_ptr<InvItemStack>> slots_;
};

}  // namespace engine
