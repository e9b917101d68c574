/*
 * Builds infos from stacks and resolves their weak links to collection and stack on demand.
 */
#include "platform/inventory/InvItemInfo.h"

#include "platform/inventory/InvItemCollection.h"
#include "platform/inventory/InvItemStack.h"

namespace engine {

InvItemInfo InvItemInfo::FromStack(const std::shared_ptr<InvItemStack>& stack) {
    if (!stack) return {};
    InvItemInfo info(stack->Item(), stack->Amount());
    info.stack_ = stack;
    info.collection_ = stack->ItemCollectionShared();
    return info;
}

const InvItemInfo& InvItemInfo::None() {
    static const InvItemInfo none;
    return none;
}

InvItemCollection* InvItemInfo::ItemCollection() const {
    // The temporary lock ends on return, so the pointer is good only while something else owns the
    // collection.
    return collection_.lock().get();
}

InvItemStack* InvItemInfo::ItemStack() const {
    return stack_.lock().get();
}

InvInventory* InvItemInfo::Inventory() const {
    const auto collection = collection_.lock();
    return collection ? collection->Inventory() : nullptr;
}

// An expired place resolves to null and so equals one that was never set.
bool InvItemInfo::operator==(const InvItemInfo& other) const {
    return item_ == other.item_ && amount_ == other.amount_ && ItemCollection() == other.ItemCollection() &&
           ItemStack() == other.ItemStack();
}

}  // namespace engine
