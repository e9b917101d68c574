#include "platform/inventory/InvItemSlotCollection.h"

#include <algorithm>

#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"

namespace engine {

namespace {

// Bounds an authored slot count.
constexpr int32_t kMaxSlots = 1024;

}  // namespace

InvItemSlotCollection::InvItemSlotCollection(std::string name, InvItemCollectionPurpose purpose, int32_t slotCount)
    : InvItemCollection(std::move(name), purpose), slots_(static_cast<size_t>(std::clamp(slotCount, 0, kMaxSlots))) {
    stackCountLimit_ = static_cast<int32_t>(slots_.size());
}

std::shared_ptr<InvItemSlotCollection> InvItemSlotCollection::Create(std::string name, int32_t slotCount,
                                                                     InvItemCollectionPurpose purpose) {
    return std::shared_ptr<InvItemSlotCollection>(new InvItemSlotCollection(std::move(name), purpose, slotCount));
}

void InvItemSlotCollection::Sync() const {
    for (auto& slot : slots_) {
        const auto stack = slot.lock();
        if (!stack || stack->ItemCollection() != this) slot.reset();
    }
}

std::shared_ptr<InvItemStack> InvItemSlotCollection::StackAtSlot(int32_t slot) const {
    Sync();
    if (slot < 0 || slot >= SlotCount()) return nullptr;
    return slots_[static_cast<size_t>(slot)].lock();
}

int32_t InvItemSlotCollection::SlotOf(const InvItemStack& stack) const {
    Sync();
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].lock().get() == &stack) return static_cast<int32_t>(i);
    return -1;
}

InvItemInfo InvItemSlotCollection::AddItem(const InvItemInfo& itemInfo, int32_t targetSlot) {
    if (itemInfo.IsNone() || targetSlot < -1 || targetSlot >= SlotCount()) return {};
    Sync();
    if (targetSlot >= 0) {
        const auto held = slots_[static_cast<size_t>(targetSlot)].lock();
        if (held && !InvItem::SimilarItems(held->Item().get(), itemInfo.Item().get())) return {};
        if (held) {
            // Only that slot's stack may grow.
            const int32_t room = held->Item()->GetItemDefinition().StackSizeLimit() - held->Amount();
            if (room <= 0) return {};
            const int32_t allowed = RestrictedAmount(itemInfo.WithAmount(std::min(room, itemInfo.Amount())));
            if (allowed <= 0) return {};
            held->SetAmount(held->Amount() + allowed);
            const InvItemInfo added(held->Item(), allowed, shared_from_this(), held);
            NotifyAdded(added, held);
            NotifyUpdate();
            return added;
        }
    }
    // One new stack at most, so the target slot gets exactly one.
    InvItemInfo wanted = itemInfo;
    const int32_t limit = itemInfo.Item()->GetItemDefinition().StackSizeLimit();
    if (targetSlot >= 0) wanted.SetAmount(std::min(itemInfo.Amount(), limit));
    const size_t before = stacks_.size();
    const InvItemInfo added = InvItemCollection::AddItem(wanted);
    for (size_t i = before; i < stacks_.size(); ++i) {
        size_t slot = targetSlot >= 0 && i == before ? static_cast<size_t>(targetSlot) : slots_.size();
        if (slot == slots_.size() || !slots_[slot].expired())
            for (slot = 0; slot < slots_.size() && !slots_[slot].expired(); ++slot) {
            }
        if (slot < slots_.size()) slots_[slot] = stacks_[i];
    }
    return added;
}

InvItemInfo InvItemSlotCollection::RemoveSlot(int32_t slot) {
    const auto stack = StackAtSlot(slot);
    if (!stack) return {};
    return RemoveItem(InvItemInfo::FromStack(stack));
}

}  // namespace engine
