/*
 * Keeps a set of child slot views in step with one item model and turns slot input into events.
 * Awake settles which model is used and gathers the slots; Start subscribes to the model's redraw
 * callback, attaches the bindings, spawns slots and draws. From then on a model redraw comes back
 * through Draw, which corrects the number of slots if needed and hands each slot the item at its
 * own index. That index is the only link between a view and the model, so RefreshSlots has to run
 * after the children change. Lookups try the grid first, then the hotbar, then the equipment.
 */
#include "platform/inventory/InvItemViewSlotContainer.h"

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/inventory/InvHotbar.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvInventoryGrid.h"
#include "platform/inventory/InvItemSlotCollection.h"
#include "platform/inventory/InvItemSlotCollectionView.h"
#include "platform/inventory/InvItemStack.h"
#include "platform/inventory/InvItemTransfer.h"
#include "platform/inventory/InvItemViewSlot.h"
#include "platform/inventory/InvSlotContainerBinding.h"
#include "platform/inventory/InvSlotCursor.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Selectable.h"

namespace engine {

void InvItemViewSlotContainer::Configure(const ConfigNode& fields) {
    fields.Reference("grid", grid_);
    fields.Reference("hotbar", hotbar_);
    fields.Reference("equipment", equipment_);
    slotTemplate_ = fields.String("slotTemplate");
}

void InvItemViewSlotContainer::Awake() {
    // The search on this object runs only when none of the three references is set, so a
    // configured model is not overridden. It stops at the first kind found, which leaves at most
    // one model from the search.
    if (!grid_ && !hotbar_ && !equipment_) {
        grid_ = GetComponent<InvInventoryGrid>();
        if (!grid_) hotbar_ = GetComponent<InvHotbar>();
        if (!grid_ && !hotbar_) equipment_ = GetComponent<InvItemSlotCollectionView>();
    }
    // Gives authored slots their container and index before Start, ahead of the first draw.
    RefreshSlots();
}

void InvItemViewSlotContainer::Start() {
    // The returned handles are kept because OnDestroy needs them to remove these callbacks; the
    // lambdas capture this and must not outlive the container.
    if (InvInventoryGrid* grid = grid_.get()) gridDrawHandle_ = grid->OnDraw.Add([this](InvInventoryGrid&) { Draw(); });
    if (InvHotbar* hotbar = hotbar_.get()) hotbarDrawHandle_ = hotbar->OnRedraw.Add([this] { Draw(); });
    if (InvItemSlotCollectionView* view = equipment_.get()) equipmentDrawHandle_ = view->OnDraw.Add([this] { Draw(); });
    // Bindings are attached before the first spawn and draw below.
    for (InvSlotContainerBinding* binding : gameObject().GetComponents<InvSlotContainerBinding>()) binding->Bind(*this);
    RespawnSlots();
    Draw();
}

void InvItemViewSlotContainer::OnDestroy() {
    if (InvInventoryGrid* grid = grid_.get()) grid->OnDraw.Remove(gridDrawHandle_);
    if (InvHotbar* hotbar = hotbar_.get()) hotbar->OnRedraw.Remove(hotbarDrawHandle_);
    if (InvItemSlotCollectionView* view = equipment_.get()) view->OnDraw.Remove(equipmentDrawHandle_);
    // Iterates over a copy, because RemoveBinding erases from bindings_ and would invalidate the
    // loop if an UnBind leads to it.
    const auto bindings = bindings_;
    for (const Ref<InvSlotContainerBinding>& binding : bindings)
        if (binding) binding->UnBind();
}

void InvItemViewSlotContainer::SetHotbar(InvHotbar* hotbar) {
    // The other two references are cleared because lookups ask the grid before the hotbar: a grid
    // left set would still win.
    grid_.reset();
    equipment_.reset();
    hotbar_ = hotbar;
}

int32_t InvItemViewSlotContainer::ModelSlotCount() const {
    if (const InvInventoryGrid* grid = grid_.get()) return grid->SlotCount();
    if (const InvHotbar* hotbar = hotbar_.get()) return hotbar->SlotCount();
    if (const InvItemSlotCollectionView* view = equipment_.get()) return view->SlotCount();
    return 0;
}

void InvItemViewSlotContainer::RespawnSlots() {
    // Without a template the authored children are the slots, and their number is left alone.
    if (slotTemplate_.empty()) return;
    const int32_t wanted = ModelSlotCount();
    RefreshSlots();
    // Slots already there keep their links: the menus may have rewritten them.
    if (SlotCount() == wanted) return;
    // slots_ is not updated by these two loops, so SlotCount() stays at the old value until the
    // refresh. With 3 slots and a model of 5, "Slot3" and "Slot4" are spawned; with a model of 2,
    // only index 2 is destroyed.
    for (int32_t i = SlotCount(); i < wanted; ++i)
        if (!Instantiate(slotTemplate_, {}, &gameObject(), "Slot" + std::to_string(i))) return;
    for (int32_t i = wanted; i < SlotCount(); ++i) Destroy(&slots_[static_cast<size_t>(i)]->gameObject());
    // Picks up the spawned slots and drops the destroyed ones, so that the linking below works on
    // final indexes.
    RefreshSlots();
    LinkGridSlots();
    // Spawned slots all stand where the template put them until a layout gives each its cell.
    if (auto* layout = GetComponent<ui::GridLayoutGroup>()) layout->ArrangeChildren();
}

void InvItemViewSlotContainer::LinkGridSlots() {
    const InvInventoryGrid* grid = grid_.get();
    // At least one column is required: the column is computed with a modulo, which must not divide
    // by zero.
    if (!grid || grid->Columns() < 1) return;
    const int32_t columns = grid->Columns();
    // Returns null for an index outside the slots, which is how the links past the top and bottom
    // edges become empty.
    const auto control = [this](int32_t i) -> ui::Selectable* {
        InvItemViewSlot* slot = GetItemViewSlot(i);
        return slot ? slot->GetComponent<ui::Selectable>() : nullptr;
    };
    for (int32_t i = 0; i < SlotCount(); ++i) {
        ui::Selectable* slot = control(i);
        if (!slot || slot->navigation().mode != ui::Navigation::Mode::Explicit) continue;
        // With 4 columns and 10 slots, slot 4 is in column 0: up is 0, down is 8, right is 5 and
        // left is empty. Slot 7 is in column 3: up is 3, left is 6, right is empty, and down would
        // be 11, which does not exist.
        const int32_t column = i % columns;
        ui::Navigation links = slot->navigation();
        links.selectOnUp = control(i - columns);
        links.selectOnDown = control(i + columns);
        // Left and right need the column test because i - 1 and i + 1 can be valid indexes that
        // belong to the neighbouring row.
        links.selectOnLeft = column > 0 ? control(i - 1) : nullptr;
        links.selectOnRight = column + 1 < columns ? control(i + 1) : nullptr;
        slot->SetNavigation(links);
    }
}

void InvItemViewSlotContainer::RefreshSlots() {
    slots_ = gameObject().GetComponentsInChildren<InvItemViewSlot>(true);
    // A slot already marked for destruction can still be among the children; counting it would
    // keep SlotCount above the model's size after a shrink.
    std::erase_if(slots_, [](InvItemViewSlot* slot) { return slot->gameObject().IsBeingDestroyed(); });
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i]->container_ = this;
        slots_[i]->index_ = static_cast<int32_t>(i);
    }
}

InvItemViewSlot* InvItemViewSlotContainer::GetItemViewSlot(int32_t index) const {
    if (index < 0 || index >= SlotCount()) return nullptr;
    // slots_ holds plain pointers and is only renewed by RefreshSlots, so a slot destroyed since
    // then is reported as null here.
    InvItemViewSlot* slot = slots_[static_cast<size_t>(index)];
    return ::engine::IsAlive(slot) ? slot : nullptr;
}

InvItemInfo InvItemViewSlotContainer::GetItemInfoAt(int32_t index) const {
    if (const InvInventoryGrid* grid = grid_.get()) return grid->ItemInfoAt(index);
    if (const InvHotbar* hotbar = hotbar_.get()) return hotbar->GetItemAt(index);
    if (const InvItemSlotCollectionView* view = equipment_.get()) return view->GetItemInfoAt(index);
    return InvItemInfo::None();
}

void InvItemViewSlotContainer::Draw() {
    // A changed model size is noticed here, at the next draw. RespawnSlots does not call Draw
    // itself, so there is no recursion.
    if (!slotTemplate_.empty() && SlotCount() != ModelSlotCount()) RespawnSlots();
    for (int32_t i = 0; i < SlotCount(); ++i)
        if (InvItemViewSlot* slot = GetItemViewSlot(i)) slot->SetItemInfo(GetItemInfoAt(i));
}

InvInventory* InvItemViewSlotContainer::Inventory() const {
    if (const InvInventoryGrid* grid = grid_.get()) return grid->Inventory();
    if (const InvHotbar* hotbar = hotbar_.get()) return hotbar->Inventory();
    if (const InvItemSlotCollectionView* view = equipment_.get()) {
        const InvItemSlotCollection* collection = view->ItemCollection();
        return collection ? collection->Inventory() : nullptr;
    }
    return nullptr;
}

InvSlotCursor* InvItemViewSlotContainer::SlotCursor() const {
    return GetComponentInParent<InvSlotCursor>();
}

// Works in two stages: first the items change inventory if they come from another one, then the
// resulting stack is placed at the slot. From the second stage on, the result must account for
// items that have already moved.
bool InvItemViewSlotContainer::AddItemAtIndex(const InvItemInfo& info, int32_t index) {
    if (info.IsNone() || index < 0 || index >= SlotCount()) return false;
    InvInventory* to = Inventory();
    InvInventory* from = info.Inventory();
    if (!to || !from) return false;
    InvItemInfo placed = info;
    if (from != to) {
        // From here on placed describes the items in the target inventory, while info still
        // describes the source. None means nothing was moved, so there is nothing to place.
        placed = InvMoveItem(*from, info, *to);
        if (placed.IsNone()) return false;
    }
    if (InvInventoryGrid* grid = grid_.get()) {
        const std::shared_ptr<InvItemStack> stack = placed.ItemStackShared();
        const int32_t at = stack ? grid->IndexOf(*stack) : -1;
        // Rearranging within one grid: dropping a stack on its own slot succeeds without a move,
        // otherwise the grid decides. An index of -1 means the stack has no place in this grid
        // yet.
        if (from == to && at >= 0) return at == index || grid->MoveItem(at, index);
        // A stack new to this grid takes the slot when it is free.
        if (stack && !grid->StackAt(index)) grid->Indexer().SetStackIndex(stack, index);
        grid->Draw();
        return true;
    }
    // The hotbar is asked first in either case; if it refuses, items that came from another
    // inventory still count as moved.
    if (InvHotbar* hotbar = hotbar_.get()) return hotbar->AddItemAt(placed, index) || from != to;
    Log::Warning("Items are not dropped onto the slots of '" + gameObject().name() + "'");
    return from != to;
}

void InvItemViewSlotContainer::AddBinding(InvSlotContainerBinding& binding) {
    // Adding the same binding twice keeps a single entry.
    for (const Ref<InvSlotContainerBinding>& bound : bindings_)
        if (bound.get() == &binding) return;
    bindings_.emplace_back(&binding);
}

void InvItemViewSlotContainer::RemoveBinding(InvSlotContainerBinding& binding) {
    // Entries whose binding no longer exists are swept out along the way.
    std::erase_if(bindings_,
                  [&](const Ref<InvSlotContainerBinding>& bound) { return !bound || bound.get() == &binding; });
}

void InvItemViewSlotContainer::SlotSelected(InvItemViewSlot& slot) {
    OnItemViewSlotSelected.Invoke(InvItemViewSlotEventData{this, slot.Index()});
}

void InvItemViewSlotContainer::SlotClicked(InvItemViewSlot& slot) {
    OnItemViewSlotClicked.Invoke(InvItemViewSlotEventData{this, slot.Index()});
}

HOLLOWMERE_REGISTER_COMPONENT(InvItemViewSlotContainer)

}  // namespace engine
