/*
 * Remembers which grid slot each item stack sits in, through weak references that keep no stack
 * alive. SetStackIndex leaves at most one entry per stack and per index, and swapping preserves
 * that. Layout prunes stale entries, gives remembered stacks their slots, then fills the gaps with
 * the others and records where they went.
 */
#include "platform/inventory/InvGridIndexer.h"

#include <algorithm>

#include "platform/inventory/InvItemStack.h"

namespace engine {

void InvGridIndexer::Prune() {
    std::erase_if(entries_, [](const Entry& e) {
        const auto stack = e.stack.lock();
        return !stack || !stack->ItemCollection() || e.index < 0;
    });
}

std::shared_ptr<InvItemStack> InvGridIndexer::GetStackAtIndex(int32_t index) const {
    for (const Entry& e : entries_) {
        if (e.index != index) continue;
        auto stack = e.stack.lock();
        // Entries can go stale between prunings, so a stack that has left its collection counts as
        // absent here too.
        if (stack && stack->ItemCollection()) return stack;
    }
    return nullptr;
}

int32_t InvGridIndexer::GetIndexOfStack(const InvItemStack& stack) const {
    for (const Entry& e : entries_)
        if (e.stack.lock().get() == &stack) return e.index;
    return -1;
}

void InvGridIndexer::SetStackIndex(const std::shared_ptr<InvItemStack>& stack, int32_t index) {
    if (!stack) return;
    // Removes the stack's old entry and also whichever stack held this index; the displaced stack
    // has no index until it is set again. A negative index therefore just forgets the stack.
    std::erase_if(entries_, [&](const Entry& e) {
        const auto s = e.stack.lock();
        return !s || s == stack || e.index == index;
    });
    if (index >= 0) entries_.push_back({stack, index});
}

void InvGridIndexer::Forget(const InvItemStack& stack) {
    std::erase_if(entries_, [&](const Entry& e) { return e.stack.lock().get() == &stack; });
}

void InvGridIndexer::SwapIndexes(int32_t a, int32_t b) {
    if (a == b) return;
    for (Entry& e : entries_) {
        // The else matters: when swapping 2 and 5, an entry just moved to 5 must not be moved
        // back. If only one index is occupied, its stack simply moves to the other.
        if (e.index == a)
            e.index = b;
        else if (e.index == b)
            e.index = a;
    }
}

std::vector<InvGridIndexer::Entry> InvGridIndexer::CopyStackToSlotMap() const {
    std::vector<Entry> out;
    for (const Entry& e : entries_)
        if (!e.stack.expired()) out.push_back(e);
    return out;
}

void InvGridIndexer::ReplaceStackToSlotMap(const std::vector<Entry>& entries) {
    entries_.clear();
    // Going through SetStackIndex keeps indexes unique: of two entries with the same index, the
    // later one wins.
    for (const Entry& e : entries)
        if (auto stack = e.stack.lock()) SetStackIndex(stack, e.index);
}

size_t InvGridIndexer::size() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stack.expired(); }));
}

std::vector<std::shared_ptr<InvItemStack>> InvGridIndexer::Layout(
    const std::vector<std::shared_ptr<InvItemStack>>& stacks, int32_t slotCount, bool useRememberedPositions) {
    // A zero or negative slot count yields no slots, and all remembered positions are dropped by
    // the end.
    const size_t count = slotCount > 0 ? static_cast<size_t>(slotCount) : 0;
    std::vector<std::shared_ptr<InvItemStack>> slots(count);
    if (!useRememberedPositions) entries_.clear();
    Prune();
    std::vector<const InvItemStack*> placed;
    // Remembered stacks first, so a newcomer never takes a remembered slot.
    for (const auto& stack : stacks) {
        const int32_t index = GetIndexOfStack(*stack);
        // A stack whose remembered slot is outside the grid or already filled is treated as a
        // newcomer in the second pass.
        if (index < 0 || static_cast<size_t>(index) >= count || slots[static_cast<size_t>(index)]) continue;
        slots[static_cast<size_t>(index)] = stack;
        placed.push_back(stack.get());
    }
    // With four slots and A remembered at 2, newcomers B, C and D land at 0, 1 and 3; a fifth
    // stack finds no room and is forgotten.
    size_t free = 0;
    for (const auto& stack : stacks) {
        if (std::find(placed.begin(), placed.end(), stack.get()) != placed.end()) continue;
        while (free < count && slots[free]) ++free;
        if (free >= count) {
            Forget(*stack);
            continue;
        }
        slots[free] = stack;
        // Recording the slot also drops the entry of a remembered stack that is not in this list
        // but held the same index.
        SetStackIndex(stack, static_cast<int32_t>(free));
    }
    // Remembered slots beyond the grid are forgotten.
    std::erase_if(entries_, [&](const Entry& e) { return e.index >= static_cast<int32_t>(count); });
    return slots;
}

}  // namespace engine
