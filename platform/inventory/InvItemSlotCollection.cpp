/*
 * Keeps a collection's stacks in numbered slots by holding weak references beside the base class's
 * own stack list. Slots are not told when a stack leaves, so the lookups and adds call Sync first
 * to drop stale references. A targeted add touches exactly one slot, while an untargeted one
 * either picks a slot by category and calls itself with it, or lets the base class add and then
 * seats the new stacks. New paths that read slots_ must also call Sync first.
 */
#include "platform/inventory/InvItemSlotCollection.h"

#include <algorithm>

#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemCategory.h"
#include "platform/inventory/InvItemDefinition.h"

namespace engine {

namespace {

// Bounds an authored slot count.
constexpr int32_t kMaxSlots = 1024;

}  // namespace

// Out-of-range counts are clamped: -3 gives 0 slots and 5000 gives 1024. slotCategories_ is sized
// from slots_, so slots_ must stay declared first. The stack limit equals the slot count so that
// every stack can have a slot.
InvItemSlotCollection::InvItemSlotCollection(std::string name, InvItemCollectionPurpose purpose, int32_t slotCount)
    : InvItemCollection(std::move(name), purpose),
      slots_(static_cast<size_t>(std::clamp(slotCount, 0, kMaxSlots))),
      slotCategories_(slots_.size(), nullptr) {
    stackCountLimit_ = static_cast<int32_t>(slots_.size());
}

std::shared_ptr<InvItemSlotCollection> InvItemSlotCollection::Create(std::string name, int32_t slotCount,
                                                                     InvItemCollectionPurpose purpose) {
    return std::shared_ptr<InvItemSlotCollection>(new InvItemSlotCollection(std::move(name), purpose, slotCount));
}

// An expired reference is not the only sign of a departed stack: someone else may still hold it
// after it was detached or moved, so its collection is compared too. slots_ is mutable so that
// const lookups can do this.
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

void InvItemSlotCollection::SetSlotCategory(int32_t slot, const InvItemCategory* category) {
    if (slot >= 0 && slot < SlotCount()) slotCategories_[static_cast<size_t>(slot)] = category;
}

const InvItemCategory* InvItemSlotCollection::SlotCategory(int32_t slot) const {
    return slot >= 0 && slot < SlotCount() ? slotCategories_[static_cast<size_t>(slot)] : nullptr;
}

// A slot without a category takes anything; once it has one, an item with no category is refused.
bool InvItemSlotCollection::SlotAccepts(int32_t slot, const InvItem& item) const {
    if (slot < 0 || slot >= SlotCount()) return false;
    const InvItemCategory* wanted = slotCategories_[static_cast<size_t>(slot)];
    if (!wanted) return true;
    const InvItemCategory* category = item.GetCategory();
    return category && category->IsOrDescendsFrom(*wanted);
}

// Returns at the first free accepting slot, even if a taken one came earlier. If slots 1 and 3
// accept the item and only 1 is taken, the answer is 3; if both are taken, it is 1.
int32_t InvItemSlotCollection::TargetSlotIndex(const InvItemInfo& itemInfo) const {
    if (itemInfo.IsNone()) return -1;
    Sync();
    int32_t firstTaken = -1;
    for (int32_t slot = 0; slot < SlotCount(); ++slot) {
        if (!SlotAccepts(slot, *itemInfo.Item())) continue;
        if (slots_[static_cast<size_t>(slot)].expired()) return slot;
        if (firstTaken < 0) firstTaken = slot;
    }
    return firstTaken;
}

// The result carries the amount really added, which can be less than asked, so callers must
// compare the two.
InvItemInfo InvItemSlotCollection::AddItem(const InvItemInfo& itemInfo, int32_t targetSlot) {
    if (itemInfo.IsNone() || targetSlot < -1 || targetSlot >= SlotCount()) return {};
    if (targetSlot >= 0 && !SlotAccepts(targetSlot, *itemInfo.Item())) return {};
    Sync();
    // The calls below pass a slot of 0 or more, so they skip this branch and recurse only once.
    // Since just one slot is filled, an add of 25 with a stack size of 10 places at most 10.
    if (targetSlot < 0 && std::any_of(slotCategories_.begin(), slotCategories_.end(), [](auto* c) { return c; })) {
        // Slots with categories: one stack per add, into a slot that takes it.
        int32_t freeSlot = -1;
        for (int32_t slot = 0; slot < SlotCount(); ++slot) {
            if (!SlotAccepts(slot, *itemInfo.Item())) continue;
            const auto held = slots_[static_cast<size_t>(slot)].lock();
            // A similar stack with room wins over a free slot, even one with a lower number, so
            // freeSlot is only remembered until the loop has seen every slot.
            if (held && InvItem::SimilarItems(held->Item().get(), itemInfo.Item().get()) &&
                held->Amount() < held->Item()->GetItemDefinition().StackSizeLimit())
                return AddItem(itemInfo, slot);
            if (!held && freeSlot < 0) freeSlot = slot;
        }
        return freeSlot < 0 ? InvItemInfo() : AddItem(itemInfo, freeSlot);
    }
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
        // A free target slot gets a stack of its own, even when the item lies in another slot.
        const int32_t limit = itemInfo.Item()->GetItemDefinition().StackSizeLimit();
        const int32_t allowed = RestrictedAmount(itemInfo.WithAmount(std::min(itemInfo.Amount(), limit)));
        if (allowed <= 0) return {};
        const auto stack = OpenStack(itemInfo.Item(), allowed);
        // The slot is filled before the notifications, so listeners that ask SlotOf or StackAtSlot
        // already find the stack.
        slots_[static_cast<size_t>(targetSlot)] = stack;
        const InvItemInfo added(stack->Item(), allowed, shared_from_this(), stack);
        NotifyAdded(added, stack);
        NotifyUpdate();
        return added;
    }
    const size_t before = stacks_.size();
    const InvItemInfo added = InvItemCollection::AddItem(itemInfo);
    // Stacks from index before onward are treated as new and go into the lowest free slots;
    // topped-up stacks keep theirs.
    for (size_t i = before; i < stacks_.size(); ++i) {
        size_t slot = 0;
        while (slot < slots_.size() && !slots_[slot].expired()) ++slot;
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
