#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class InvItemStack;

// Slot memory of an inventory grid: which slot each stack was last shown in (see the rules in
// InventoryFramework.h). Stacks are held weakly; a stack that left its collection is forgotten.
class InvGridIndexer {
public:
    struct Entry {
        std::weak_ptr<InvItemStack> stack;
        int32_t index = -1;
    };

    // The stack remembered at the slot, or null.
    std::shared_ptr<InvItemStack> GetStackAtIndex(int32_t index) const;
    // The remembered slot of the stack, or -1.
    int32_t GetIndexOfStack(const InvItemStack& stack) const;
    // Remembers the stack at the slot; a stack remembered there before is forgotten.
    void SetStackIndex(const std::shared_ptr<InvItemStack>& stack, int32_t index);
    void Forget(const InvItemStack& stack);
    // Swaps what two slots remember.
    void SwapIndexes(int32_t a, int32_t b);

    std::vector<Entry> CopyStackToSlotMap() const;
    void ReplaceStackToSlotMap(const std::vector<Entry>& entries);
    void Clear() { entries_.clear(); }
    size_t size() const;

    // Places the stacks (in collection order) on slotCount slots and remembers the result. With
    // useRememberedPositions, remembered stacks keep their slots and the rest fill the first free
    // slots; without it, stacks are laid out in order from slot 0. Stacks that find no slot are
    // left out. Returns one entry per slot (null = empty).
    std::vector<std::shared_ptr<InvItemStack>> Layout(const std::vector<std::shared_ptr<InvItemStack>>& stacks,
                                                      int32_t slotCount, bool useRememberedPositions);

private:
    void Prune();
    std::vector<Entry> entries_;
};

}  // namespace engine
