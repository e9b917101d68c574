#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/inventory/InvCallbackList.h"
#include "platform/inventory/InvItemAmount.h"
#include "platform/inventory/InvItemInfo.h"
#include "platform/inventory/InvItemStack.h"

namespace engine {

class InvInventory;
class InvItemDefinition;

enum class InvItemCollectionPurpose : uint8_t { None, Main, Secondary, Equipped, Loadout, Hide, Drop, Other };

// Named ordered stacks. Add, remove and move follow the rules in InventoryFramework.h: stacks
// of equivalent items are topped up first, then new stacks of at most the stack size limit are
// opened; what does not fit is refused and reported by the smaller amount returned.
class InvItemCollection : public std::enable_shared_from_this<InvItemCollection> {
public:
    // Always made through Create, so infos can hold it weakly.
    static std::shared_ptr<InvItemCollection> Create(std::string name,
                                                     InvItemCollectionPurpose purpose = InvItemCollectionPurpose::Main);
    virtual ~InvItemCollection() = default;

    const std::string& name() const { return name_; }
    InvItemCollectionPurpose Purpose() const { return purpose_; }
    InvInventory* Inventory() const { return inventory_; }
    void SetInventory(InvInventory* inventory) { inventory_ = inventory; }

    // Even a collection without a limit holds at most this many stacks, so an absurd amount
    // cannot allocate without bound.
    static constexpr int32_t kMaxStacks = 4096;
    // Largest number of stacks (0 = kMaxStacks).
    int32_t StackCountLimit() const { return stackCountLimit_; }
    void SetStackCountLimit(int32_t limit) { stackCountLimit_ = limit < 0 ? 0 : limit; }

    const std::vector<std::shared_ptr<InvItemStack>>& Stacks() const { return stacks_; }
    // One info per stack, in stack order.
    std::vector<InvItemInfo> GetAllItemInfos() const;
    bool IsEmpty() const { return stacks_.empty(); }
    // Total amount of items equivalent to the item / of the definition.
    int32_t GetItemAmount(const InvItem& item) const;
    int32_t GetItemAmount(const InvItemDefinition& definition) const;
    bool HasItem(const InvItemDefinition& definition, int32_t amount = 1) const;
    bool HasItem(const InvItemInfo& itemInfo) const;
    // The info of the first stack of an equivalent item (None when there is none).
    InvItemInfo GetItemInfo(const InvItem& item) const;

    // How much of the info would be added now: the info with that amount, or None.
    InvItemInfo AddCondition(const InvItemInfo& itemInfo) const;
    // Adds what fits; returns the info of what was added (stack = the last stack touched).
    virtual InvItemInfo AddItem(const InvItemInfo& itemInfo);
    InvItemInfo AddItem(const InvItemDefinition& definition, int32_t amount);
    // Each amount added in order, raising one update; returns what was added of each.
    std::vector<InvItemInfo> AddItemAmounts(const InvItemAmounts& amounts);

    // Takes at most the info's amount: from the info's stack when it lies here, otherwise from
    // stacks of an equivalent item, last stack first. Returns what was taken.
    InvItemInfo RemoveItem(const InvItemInfo& itemInfo);
    // Returns the amount taken.
    int32_t RemoveItem(const InvItemDefinition& definition, int32_t amount);
    int32_t RemoveItem(std::string_view definitionName, int32_t amount);
    void RemoveAll();

    // Moves what the receiver takes of the info from this collection; returns what moved.
    InvItemInfo GiveItem(const InvItemInfo& itemInfo, InvItemCollection& receiver);

    // Raised once per change (after the bus event "ItemCollection_OnUpdate" on this collection).
    InvCallbackList<> OnUpdate;

protected:
    InvItemCollection(std::string name, InvItemCollectionPurpose purpose) : name_(std::move(name)), purpose_(purpose) {}
    // How much of amount the restrictions of the inventory allow (no capacity check).
    int32_t RestrictedAmount(const InvItemInfo& itemInfo) const;
    // How much of amount fits in existing and new stacks.
    int32_t CapacityFor(const InvItem& item, int32_t amount) const;
    void NotifyUpdate();
    // Appends a new stack without notifying; the caller checked that it may.
    std::shared_ptr<InvItemStack> OpenStack(const std::shared_ptr<InvItem>& item, int32_t amount);
    void NotifyAdded(const InvItemInfo& added, const std::shared_ptr<InvItemStack>& stack);

    std::string name_;
    InvItemCollectionPurpose purpose_;
    InvInventory* inventory_ = nullptr;
    int32_t stackCountLimit_ = 0;
    std::vector<std::shared_ptr<InvItemStack>> stacks_;
    int batchDepth_ = 0;
    bool pendingUpdate_ = false;
};

std::string_view InvItemCollectionPurposeName(InvItemCollectionPurpose purpose);
bool InvItemCollectionPurposeFromName(std::string_view name, InvItemCollectionPurpose& out);

}  // namespace engine
