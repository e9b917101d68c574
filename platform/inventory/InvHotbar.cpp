#include "platform/inventory/InvHotbar.h"

#include <algorithm>
#include <string>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemStack.h"

namespace engine {

namespace {

// A bar wider than any screen is a content mistake, not a design.
constexpr int32_t kMaxSlots = 64;

}  // namespace

void InvHotbar::Configure(const ConfigNode& fields) {
    fields.Reference("inventory", inventory_);
    SetSlotCount(fields.Int("slotCount", kDefaultSlotCount));
    showNewItems_ = fields.Bool("showNewItems", true);
}

void InvHotbar::Awake() {
    if (!inventory_) inventory_ = GetComponent<InvInventory>();
}

void InvHotbar::OnEnable() {
    Listen();
}

void InvHotbar::OnDisable() {
    Unlisten();
}

void InvHotbar::SetInventory(InvInventory* inventory) {
    Unlisten();
    inventory_ = inventory;
    for (auto& slot : slots_) slot.reset();
    if (isActiveAndEnabled()) Listen();
    Draw();
}

void InvHotbar::SetSlotCount(int32_t slotCount) {
    if (slotCount < 1 || slotCount > kMaxSlots) {
        Log::Error("A hotbar holds 1 to " + std::to_string(kMaxSlots) + " slots, not " + std::to_string(slotCount) +
                   "; it keeps " + std::to_string(SlotCount()));
        return;
    }
    slots_.resize(static_cast<size_t>(slotCount));
    if (selected_ >= slotCount) selected_ = -1;
}

void InvHotbar::Listen() {
    InvInventory* inventory = inventory_.get();
    if (!inventory || listenedScope_) return;
    listenedScope_ = inventory;
    addHandle_ = InvEventBus::Listen<const InvItemInfo&, InvItemStack*>(
        inventory, InvEventNames::Inventory_OnAdd_ItemInfo_ItemStack,
        [this](const InvItemInfo& added, InvItemStack* stack) { HandleAdded(added, stack); });
    updateHandle_ = InvEventBus::Listen<>(inventory, InvEventNames::Inventory_OnUpdate, [this] { Draw(); });
}

void InvHotbar::Unlisten() {
    if (!listenedScope_) return;
    InvEventBus::Unlisten(addHandle_);
    InvEventBus::Unlisten(updateHandle_);
    listenedScope_ = nullptr;
}

bool InvHotbar::LiesInInventory(const InvItemStack& stack) const {
    const InvItemCollection* collection = stack.ItemCollection();
    if (!collection || !inventory_ || collection->Inventory() != inventory_.get() || stack.Amount() <= 0) return false;
    const auto& stacks = collection->Stacks();
    return std::any_of(stacks.begin(), stacks.end(), [&](const auto& s) { return s.get() == &stack; });
}

InvItemInfo InvHotbar::GetItemAt(int32_t slot) const {
    if (slot < 0 || slot >= SlotCount()) return InvItemInfo::None();
    const std::shared_ptr<InvItemStack> stack = slots_[static_cast<size_t>(slot)].lock();
    if (!stack || !LiesInInventory(*stack)) return InvItemInfo::None();
    return InvItemInfo::FromStack(stack);
}

int32_t InvHotbar::GetIndexOf(const InvItemInfo& itemInfo) const {
    if (itemInfo.IsNone()) return -1;
    const InvItemStack* wanted = itemInfo.ItemStack();
    for (int32_t i = 0; i < SlotCount(); ++i) {
        const InvItemInfo shown = GetItemAt(i);
        if (shown.IsNone()) continue;
        if (wanted ? shown.ItemStack() == wanted : InvItem::SimilarItems(shown.Item().get(), itemInfo.Item().get()))
            return i;
    }
    return -1;
}

bool InvHotbar::AddItemAt(const InvItemInfo& itemInfo, int32_t slot) {
    if (slot < 0 || slot >= SlotCount()) {
        Log::Error("Hotbar slot " + std::to_string(slot) + " is outside the bar of " + std::to_string(SlotCount()));
        return false;
    }
    const std::shared_ptr<InvItemStack> stack = itemInfo.ItemStackShared();
    if (!stack || !LiesInInventory(*stack)) {
        Log::Error("The hotbar shows only items of its own inventory");
        return false;
    }
    for (auto& s : slots_)
        if (s.lock() == stack) s.reset();
    slots_[static_cast<size_t>(slot)] = stack;
    Draw();
    return true;
}

InvItemInfo InvHotbar::RemoveItemAt(int32_t slot) {
    const InvItemInfo shown = GetItemAt(slot);
    if (slot >= 0 && slot < SlotCount()) slots_[static_cast<size_t>(slot)].reset();
    Draw();
    return shown;
}

void InvHotbar::Select(int32_t slot) {
    selected_ = slot >= 0 && slot < SlotCount() ? slot : -1;
    Draw();
}

bool InvHotbar::UseItemIfPossible(int32_t slot, int32_t actionIndex) {
    const InvItemInfo item = GetItemAt(slot);
    if (item.IsNone()) return false;
    if (actionIndex != 0) {
        Log::Warning("The hotbar knows no item action " + std::to_string(actionIndex));
        return false;
    }
    InvEventBus::ExecuteGlobal(InvEventNames::Inventory_OnItemSetSelected_ItemInfo, item);
    return true;
}

void InvHotbar::HandleAdded(const InvItemInfo& added, InvItemStack* /*lastStack*/) {
    // One add may open several stacks; the event names only the last one touched.
    const InvItemCollection* collection = added.ItemCollection();
    if (!showNewItems_ || !collection || added.IsNone()) return;
    for (const std::shared_ptr<InvItemStack>& stack : collection->Stacks()) {
        if (!InvItem::SimilarItems(stack->Item().get(), added.Item().get())) continue;
        if (GetIndexOf(InvItemInfo::FromStack(stack)) >= 0) continue;
        int32_t free = 0;
        while (free < SlotCount() && !GetItemAt(free).IsNone()) ++free;
        if (free == SlotCount()) return;
        slots_[static_cast<size_t>(free)] = stack;
    }
}

void InvHotbar::Draw() {
    ++redrawCount_;
    OnRedraw.Invoke();
}

HOLLOWMERE_REGISTER_COMPONENT(InvHotbar)

}  // namespace engine
