/*
 * Keeps amounts of items in an ordered list of stacks and moves them in, out and between
 * collections. An add goes through AddCondition, which cuts the amount to the free room and then
 * to what the inventory's restrictions allow, before stacks are filled. A removal asks the
 * restrictions first, drains stacks and drops the emptied ones. Both end in NotifyUpdate, which
 * batchDepth_ holds back during multi-step calls so that listeners hear of one change. The
 * collection must be owned by a shared_ptr, because AddItem calls shared_from_this.
 */
#include "platform/inventory/InvItemCollection.h"

#include <algorithm>
#include <array>

#include "platform/engine/Log.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"

namespace engine {

namespace {

// Counts up from 1 for all collections together, so the stacks made here have distinct IDs until
// the counter wraps.
uint32_t NextStackID() {
    static uint32_t next = 0;
    return ++next;
}

constexpr std::array<std::pair<InvItemCollectionPurpose, std::string_view>, 8> kPurposeNames{{
    {InvItemCollectionPurpose::None, "None"},
    {InvItemCollectionPurpose::Main, "Main"},
    {InvItemCollectionPurpose::Secondary, "Secondary"},
    {InvItemCollectionPurpose::Equipped, "Equipped"},
    {InvItemCollectionPurpose::Loadout, "Loadout"},
    {InvItemCollectionPurpose::Hide, "Hide"},
    {InvItemCollectionPurpose::Drop, "Drop"},
    {InvItemCollectionPurpose::Other, "Other"},
}};

}  // namespace

std::string_view InvItemCollectionPurposeName(InvItemCollectionPurpose purpose) {
    for (const auto& [p, n] : kPurposeNames)
        if (p == purpose) return n;
    // A value outside the table reads the same as InvItemCollectionPurpose::None.
    return "None";
}

// Matches the exact spelling, case included; on failure out keeps the caller's value.
bool InvItemCollectionPurposeFromName(std::string_view name, InvItemCollectionPurpose& out) {
    for (const auto& [p, n] : kPurposeNames) {
        if (n == name) {
            out = p;
            return true;
        }
    }
    return false;
}

std::shared_ptr<InvItemCollection> InvItemCollection::Create(std::string name, InvItemCollectionPurpose purpose) {
    // The constructor is protected, so std::make_shared could not reach it.
    return std::shared_ptr<InvItemCollection>(new InvItemCollection(std::move(name), purpose));
}

std::vector<InvItemInfo> InvItemCollection::GetAllItemInfos() const {
    std::vector<InvItemInfo> out;
    out.reserve(stacks_.size());
    for (const auto& stack : stacks_) out.push_back(InvItemInfo::FromStack(stack));
    return out;
}

int32_t InvItemCollection::GetItemAmount(const InvItem& item) const {
    // Summed in 64 bits and then capped: two stacks of 2000000000 report 2147483647 instead of
    // wrapping negative.
    int64_t total = 0;
    for (const auto& stack : stacks_)
        if (InvItem::SimilarItems(stack->Item().get(), &item)) total += stack->Amount();
    return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

// Compares definitions by address, so differing mutable items of one definition are counted
// together.
int32_t InvItemCollection::GetItemAmount(const InvItemDefinition& definition) const {
    int64_t total = 0;
    for (const auto& stack : stacks_)
        if (&stack->Item()->GetItemDefinition() == &definition) total += stack->Amount();
    return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

// An amount of 0 or less is met even by an empty collection.
bool InvItemCollection::HasItem(const InvItemDefinition& definition, int32_t amount) const {
    return GetItemAmount(definition) >= amount;
}

bool InvItemCollection::HasItem(const InvItemInfo& itemInfo) const {
    return itemInfo.Item() && GetItemAmount(*itemInfo.Item()) >= itemInfo.Amount();
}

InvItemInfo InvItemCollection::GetItemInfo(const InvItem& item) const {
    for (const auto& stack : stacks_)
        if (InvItem::SimilarItems(stack->Item().get(), &item)) return InvItemInfo::FromStack(stack);
    return {};
}

// Adds the room left in similar stacks to that of the new stacks still allowed, capped at amount.
// With limit 99, similar stacks of 90 and 99 and amount 120, room starts at 9 and needed is (120 -
// 9 + 98) / 99 = 2. With two free stacks all 120 fit; with one, 9 + 99 = 108 do. The division
// relies on the definition keeping its limit at 1 or more.
int32_t InvItemCollection::CapacityFor(const InvItem& item, int32_t amount) const {
    const int64_t limit = item.GetItemDefinition().StackSizeLimit();
    int64_t room = 0;
    for (const auto& stack : stacks_)
        if (InvItem::SimilarItems(stack->Item().get(), &item)) room += std::max<int64_t>(0, limit - stack->Amount());
    if (room >= amount) return amount;
    const int64_t needed = (amount - room + limit - 1) / limit;
    const int64_t limitOfStacks = stackCountLimit_ == 0 ? kMaxStacks : std::min(stackCountLimit_, kMaxStacks);
    // The limit can be set below the number of stacks already held; that counts as no free stacks,
    // not a negative number.
    const int64_t freeStacks = std::max<int64_t>(0, limitOfStacks - static_cast<int64_t>(stacks_.size()));
    room += std::min(needed, freeStacks) * limit;
    return static_cast<int32_t>(std::min<int64_t>(room, amount));
}

int32_t InvItemCollection::RestrictedAmount(const InvItemInfo& itemInfo) const {
    int32_t amount = itemInfo.Amount();
    if (!inventory_) return amount;
    for (const auto& restriction : inventory_->ItemRestrictions()) {
        if (amount <= 0) break;
        // Each restriction is asked about what the earlier ones left and can only lower it: if the
        // first cuts 10 to 6, the second is asked about 6, and an answer of 8 still gives 6.
        const InvItemInfo allowed = restriction->AddCondition(itemInfo.WithAmount(amount), *this);
        amount = allowed.IsNone() ? 0 : std::min(amount, allowed.Amount());
    }
    return amount;
}

InvItemInfo InvItemCollection::AddCondition(const InvItemInfo& itemInfo) const {
    if (itemInfo.IsNone()) return {};
    // Capacity comes first, so the restrictions judge the amount that could really be stored.
    const int32_t fits = CapacityFor(*itemInfo.Item(), itemInfo.Amount());
    const int32_t allowed = fits <= 0 ? 0 : RestrictedAmount(itemInfo.WithAmount(fits));
    return allowed <= 0 ? InvItemInfo() : itemInfo.WithAmount(allowed);
}

InvItemInfo InvItemCollection::AddItem(const InvItemInfo& itemInfo) {
    if (itemInfo.IsNone()) return {};
    const InvItemInfo allowed = AddCondition(itemInfo);
    if (allowed.IsNone()) {
        if (inventory_) {
            // Asks each restriction again about the full amount, so that just those refusing it
            // outright are told. When the collection is merely full, there may be none to tell.
            for (const auto& restriction : inventory_->ItemRestrictions())
                if (restriction->AddCondition(itemInfo, *this).IsNone()) restriction->OnAddRefused(itemInfo, *this);
        }
        return {};
    }
    const std::shared_ptr<InvItem>& item = itemInfo.Item();
    const int32_t limit = item->GetItemDefinition().StackSizeLimit();
    int32_t remaining = allowed.Amount();
    std::shared_ptr<InvItemStack> last;
    for (const auto& stack : stacks_) {
        if (remaining <= 0) break;
        if (!InvItem::SimilarItems(stack->Item().get(), item.get()) || stack->Amount() >= limit) continue;
        // With limit 99, adding 120 to a stack of 90 puts 9 here; the loop below then opens stacks
        // of 99 and 12.
        const int32_t put = std::min(remaining, limit - stack->Amount());
        stack->SetAmount(stack->Amount() + put);
        remaining -= put;
        last = stack;
    }
    // The stack count needs no check here, because AddCondition already limited the amount to the
    // free stacks. The new stacks share one item object.
    while (remaining > 0) {
        const int32_t put = std::min(remaining, limit);
        last = std::make_shared<InvItemStack>(NextStackID(), item, put, weak_from_this());
        stacks_.push_back(last);
        remaining -= put;
    }
    // At least one loop ran, since the allowed amount is positive, so last is set. Its item may be
    // a similar object rather than the one passed in, and the amount is the whole addition even
    // when several stacks received it.
    const InvItemInfo added(last->Item(), allowed.Amount(), shared_from_this(), last);
    NotifyAdded(added, last);
    NotifyUpdate();
    return added;
}

// Stores amount as one stack, without splitting it at the stack size limit.
std::shared_ptr<InvItemStack> InvItemCollection::OpenStack(const std::shared_ptr<InvItem>& item, int32_t amount) {
    stacks_.push_back(std::make_shared<InvItemStack>(NextStackID(), item, amount, weak_from_this()));
    return stacks_.back();
}

InvItemInfo InvItemCollection::AddItem(const InvItemDefinition& definition, int32_t amount) {
    return AddItem(InvRegistry::CreateItemInfo(definition, amount));
}

std::vector<InvItemInfo> InvItemCollection::AddItemAmounts(const InvItemAmounts& amounts) {
    std::vector<InvItemInfo> added;
    ++batchDepth_;
    // The result runs parallel to amounts: a refused entry leaves a None in its place.
    for (const auto& amount : amounts) added.push_back(AddItem(InvItemInfo(amount.item, amount.amount)));
    --batchDepth_;
    // The flag is set only if something changed. Inside an outer batch this call just leaves it
    // pending for that batch to raise.
    if (pendingUpdate_) NotifyUpdate();
    return added;
}

InvItemInfo InvItemCollection::RemoveItem(const InvItemInfo& itemInfo) {
    if (itemInfo.IsNone()) return {};
    int32_t wanted = itemInfo.Amount();
    if (inventory_) {
        for (const auto& restriction : inventory_->ItemRestrictions()) {
            // As with adding, each restriction sees the amount already lowered by those before it.
            const InvItemInfo allowed = restriction->RemoveCondition(itemInfo.WithAmount(wanted), *this);
            wanted = allowed.IsNone() ? 0 : std::min(wanted, allowed.Amount());
        }
    }
    if (wanted <= 0) return {};
    int32_t taken = 0;
    auto takeFrom = [&](const std::shared_ptr<InvItemStack>& stack) {
        const int32_t take = std::min(wanted - taken, stack->Amount());
        stack->SetAmount(stack->Amount() - take);
        taken += take;
    };
    const std::shared_ptr<InvItemStack> own = itemInfo.ItemStackShared();
    // An info that names a stack here draws on that stack alone: asking for 10 from a stack of 4
    // takes 4, even if similar stacks hold more.
    if (own && own->ItemCollection() == this) {
        takeFrom(own);
    } else {
        for (auto it = stacks_.rbegin(); it != stacks_.rend() && taken < wanted; ++it)
            if (InvItem::SimilarItems((*it)->Item().get(), itemInfo.Item().get())) takeFrom(*it);
    }
    if (taken == 0) return {};
    // Emptied stacks are detached before the list lets go of them, since a shared pointer such as
    // own can outlive the erase.
    for (const auto& stack : stacks_)
        if (stack->Amount() <= 0) stack->Detach();
    std::erase_if(stacks_, [](const std::shared_ptr<InvItemStack>& s) { return s->Amount() <= 0; });
    // Carries no collection or stack, so it can be handed to another collection as a plain amount.
    const InvItemInfo removed(itemInfo.Item(), taken);
    if (inventory_)
        InvEventBus::Execute(static_cast<const void*>(inventory_), InvEventNames::Inventory_OnRemove_ItemInfo, removed);
    NotifyUpdate();
    return removed;
}

int32_t InvItemCollection::RemoveItem(const InvItemDefinition& definition, int32_t amount) {
    int32_t taken = 0;
    ++batchDepth_;
    // Stacks of the definition may hold different (mutable) items: take from each kind in turn.
    while (taken < amount) {
        std::shared_ptr<InvItem> item;
        for (auto it = stacks_.rbegin(); it != stacks_.rend(); ++it)
            if (&(*it)->Item()->GetItemDefinition() == &definition) {
                // Held by its own shared pointer, because the removal below may erase the stack it
                // came from.
                item = (*it)->Item();
                break;
            }
        if (!item) break;
        const InvItemInfo removed = RemoveItem(InvItemInfo(item, amount - taken));
        // The next pass would pick the same stack again, so a refusal has to end the loop.
        // Otherwise each pass takes at least 1: for 6 wanted, with 3 of one kind last and 5 of
        // another before it, the passes take 3 and 3.
        if (removed.IsNone()) break;
        taken += removed.Amount();
    }
    --batchDepth_;
    if (pendingUpdate_) NotifyUpdate();
    return taken;
}

int32_t InvItemCollection::RemoveItem(std::string_view definitionName, int32_t amount) {
    const InvItemDefinition* definition = InvRegistry::GetItemDefinition(definitionName);
    if (!definition) {
        Log::Error("Inventory: cannot remove the unknown item '" + std::string(definitionName) + "'");
        return 0;
    }
    return RemoveItem(*definition, amount);
}

// Neither asks the restrictions nor raises the remove event; listeners get just the update.
void InvItemCollection::RemoveAll() {
    if (stacks_.empty()) return;
    for (const auto& stack : stacks_) stack->Detach();
    stacks_.clear();
    NotifyUpdate();
}

InvItemInfo InvItemCollection::GiveItem(const InvItemInfo& itemInfo, InvItemCollection& receiver) {
    if (&receiver == this || itemInfo.IsNone()) return {};
    // The receiver is asked before anything is taken, so a refusal leaves both collections
    // untouched.
    const InvItemInfo fits = receiver.AddCondition(itemInfo);
    if (fits.IsNone()) return {};
    const InvItemInfo removed = RemoveItem(itemInfo.WithAmount(fits.Amount()));
    if (removed.IsNone()) return {};
    // The receiver checks again here, as listeners to the removal may have changed it meanwhile.
    // If 5 were removed and it now takes 3, back is 2.
    const InvItemInfo added = receiver.AddItem(removed);
    const int32_t back = removed.Amount() - (added.IsNone() ? 0 : added.Amount());
    // Whatever the receiver did not take after all returns here, so nothing is lost.
    if (back > 0) AddItem(removed.WithAmount(back));
    return added;
}

// The event is sent in the inventory's name, so a collection without one raises none.
void InvItemCollection::NotifyAdded(const InvItemInfo& added, const std::shared_ptr<InvItemStack>& stack) {
    if (inventory_)
        InvEventBus::Execute(static_cast<const void*>(inventory_), InvEventNames::Inventory_OnAdd_ItemInfo_ItemStack,
                             added, stack.get());
}

void InvItemCollection::NotifyUpdate() {
    if (batchDepth_ > 0) {
        pendingUpdate_ = true;
        return;
    }
    // Cleared before the listeners run; otherwise a listener whose own batch changes nothing would
    // find the old flag and raise another update.
    pendingUpdate_ = false;
    InvEventBus::Execute(static_cast<const void*>(this), InvEventNames::ItemCollection_OnUpdate);
    OnUpdate.Invoke();
    if (inventory_) inventory_->NotifyCollectionChanged(*this);
}

}  // namespace engine
