#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvCallbackList.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvItemInfo.h"

namespace engine {

class InvInventory;
class InvItemStack;

// A row of numbered slots showing stacks of one inventory, the player's quick-use bar. A slot
// points at a stack; it shows what the stack holds now and empties when the stack leaves the
// inventory. Using a slot's item with item action 0 selects it: the global bus event
// "Inventory_OnItemSetSelected_ItemInfo" carries the item info to whoever holds items in hand.
// Configured fields: "inventory" (path, default the inventory on this object), "slotCount"
// (default 12), "showNewItems" (default true: a stack added to the inventory that no slot shows
// takes the first free slot).
class InvHotbar : public Component {
public:
    static constexpr int32_t kDefaultSlotCount = 12;

    int32_t SlotCount() const { return static_cast<int32_t>(slots_.size()); }
    InvInventory* Inventory() const { return inventory_.get(); }
    void SetInventory(InvInventory* inventory);
    void SetSlotCount(int32_t slotCount);

    // None for an empty slot or an index outside the bar.
    InvItemInfo GetItemAt(int32_t slot) const;
    // The slot showing the info's stack (or, without one, a stack of an equivalent item); -1.
    int32_t GetIndexOf(const InvItemInfo& itemInfo) const;
    // Shows the info's stack in the slot, leaving any slot that showed it before. Refused
    // (logged) for an index outside the bar or an info that does not lie in the inventory.
    bool AddItemAt(const InvItemInfo& itemInfo, int32_t slot);
    // Stops showing the slot's stack (the items stay in the inventory); returns what it showed.
    InvItemInfo RemoveItemAt(int32_t slot);

    // The selected slot, -1 for none. Selecting an index outside the bar selects none.
    int32_t SelectedSlot() const { return selected_; }
    void Select(int32_t slot);
    // Item action 0 selects the slot's item through the bus; false when the slot is empty or
    // the action is unknown.
    bool UseItemIfPossible(int32_t slot, int32_t actionIndex);

    // Raised after every redraw (a change of the slots, the selection or the inventory).
    InvCallbackList<> OnRedraw;
    int redrawCount() const { return redrawCount_; }
    void Draw();

    void Configure(const ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();
    void Unlisten();
    void HandleAdded(const InvItemInfo& added, InvItemStack* stack);
    bool LiesInInventory(const InvItemStack& stack) const;

    Ref<InvInventory> inventory_;
    std::vector<std::weak_ptr<InvItemStack>> slots_ = std::vector<std::weak_ptr<InvItemStack>>(kDefaultSlotCount);
    int32_t selected_ = -1;
    bool showNewItems_ = true;
    int redrawCount_ = 0;
    InvEventBus::Handle addHandle_ = 0;
    InvEventBus::Handle updateHandle_ = 0;
    const void* listenedScope_ = nullptr;
};

}  // namespace engine
