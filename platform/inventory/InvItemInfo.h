#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class InvItem;
class InvItemStack;
class InvItemCollection;
class InvInventory;

// A view of some amount of an item: the item, the amount, and where it lies (collection and
// stack) when it lies in one. A value: the places are held weakly, so an info outliving its
// inventory answers null instead of dangling. None has no item and amount 0.
class InvItemInfo {
public:
    InvItemInfo() = default;
    InvItemInfo(std::shared_ptr<InvItem> item, int32_t amount) : item_(std::move(item)), amount_(amount) {}
    InvItemInfo(std::shared_ptr<InvItem> item, int32_t amount, const std::shared_ptr<InvItemCollection>& collection,
                const std::shared_ptr<InvItemStack>& stack = nullptr)
        : item_(std::move(item)), amount_(amount), collection_(collection), stack_(stack) {}
    // The stack's item and amount, in the stack's collection.
    static InvItemInfo FromStack(const std::shared_ptr<InvItemStack>& stack);

    static const InvItemInfo& None();

    const std::shared_ptr<InvItem>& Item() const { return item_; }
    int32_t Amount() const { return amount_; }
    InvItemCollection* ItemCollection() const;
    InvItemStack* ItemStack() const;
    std::shared_ptr<InvItemStack> ItemStackShared() const { return stack_.lock(); }
    std::shared_ptr<InvItemCollection> ItemCollectionShared() const { return collection_.lock(); }
    // The inventory of the collection, when the collection belongs to one.
    InvInventory* Inventory() const;

    // No item or no amount.
    bool IsNone() const { return !item_ || amount_ <= 0; }
    explicit operator bool() const { return !IsNone(); }

    void SetAmount(int32_t amount) { amount_ = amount; }
    InvItemInfo WithAmount(int32_t amount) const {
        InvItemInfo copy = *this;
        copy.amount_ = amount;
        return copy;
    }

    // Same item object, amount, collection and stack.
    bool operator==(const InvItemInfo& other) const;

private:
    std::shared_ptr<InvItem> item_;
    int32_t amount_ = 0;
    std::weak_ptr<InvItemCollection> collection_;
    std::weak_ptr<InvItemStack> stack_;
};

}  // namespace engine
