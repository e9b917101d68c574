#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvCallbackList.h"
#include "platform/inventory/InvItemInfo.h"

namespace engine {

class InvHotbar;
class InvInventory;
class InvInventoryGrid;
class InvItemSlotCollectionView;
class InvItemViewSlot;
class InvItemViewSlotContainer;
class InvSlotContainerBinding;
class InvSlotCursor;

// Which slot of which container an event concerns.
struct InvItemViewSlotEventData {
    InvItemViewSlotContainer* container = nullptr;
    int32_t index = -1;
};

// The slots of one item screen part (a grid, the hotbar, the equipment), in child order, and
// what they show: the model it draws from is the first of "grid", "hotbar" or "equipment"
// (paths; default the one on this object). With "slotTemplate" it spawns one slot per slot of
// its model (again whenever the model's size changes). Bindings on this object bind when it
// starts.
class InvItemViewSlotContainer : public Component {
public:
    const std::vector<InvItemViewSlot*>& Slots() const { return slots_; }
    int32_t SlotCount() const { return static_cast<int32_t>(slots_.size()); }
    InvItemViewSlot* GetItemViewSlot(int32_t index) const;
    InvItemInfo GetItemInfoAt(int32_t index) const;
    // Finds the slots again (after children change) and redraws.
    void RefreshSlots();
    // Spawns or removes template slots to match the model's slot count; a grid's slots whose
    // navigation is explicit are then linked to their neighbours in the grid (none past its
    // edges), which the menus' gamepad updaters may rewrite.
    void RespawnSlots();
    void Draw();

    // The model to draw from, set before the container starts.
    void SetHotbar(InvHotbar* hotbar);

    InvInventoryGrid* Grid() const { return grid_.get(); }
    InvHotbar* Hotbar() const { return hotbar_.get(); }
    InvItemSlotCollectionView* Equipment() const { return equipment_.get(); }
    // The inventory whose items this container shows.
    InvInventory* Inventory() const;
    // The screen's slot cursor: the first among this object and its parents.
    InvSlotCursor* SlotCursor() const;

    // Puts info at the slot: into this container's inventory (moved out of its own, as far as
    // it fits) and shown at index; on the hotbar it is shown there. Returns false when nothing
    // moved.
    bool AddItemAtIndex(const InvItemInfo& info, int32_t index);

    InvCallbackList<const InvItemViewSlotEventData&> OnItemViewSlotSelected;
    InvCallbackList<const InvItemViewSlotEventData&> OnItemViewSlotClicked;

    void AddBinding(InvSlotContainerBinding& binding);
    void RemoveBinding(InvSlotContainerBinding& binding);
    const std::vector<Ref<InvSlotContainerBinding>>& Bindings() const { return bindings_; }

    void Configure(const ConfigNode& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    friend class InvItemViewSlot;
    void SlotSelected(InvItemViewSlot& slot);
    void SlotClicked(InvItemViewSlot& slot);

    Ref<InvInventoryGrid> grid_;
    Ref<InvHotbar> hotbar_;
    Ref<InvItemSlotCollectionView> equipment_;
    int32_t ModelSlotCount() const;
    void LinkGridSlots();

    std::string slotTemplate_;
    std::vector<InvItemViewSlot*> slots_;
    std::vector<Ref<InvSlotContainerBinding>> bindings_;
    int gridDrawHandle_ = 0;
    int hotbarDrawHandle_ = 0;
    int equipmentDrawHandle_ = 0;
};

}  // namespace engine
