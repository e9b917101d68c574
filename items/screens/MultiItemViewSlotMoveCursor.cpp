/*
 * Carries an item from one slot to another in two steps: StartMove remembers the source slot, and
 * a later click on a slot drops the item there. OnBind subscribes to the bound container and, if
 * set, the hotbar and equipment containers, so a move can end in any of them. While moving,
 * selecting a slot shifts the cursor's item view, and the bindings in m_UnbindWhileMoving are
 * detached. A move ends through a click or through the panel closing, and both reach EndMove,
 * which attaches those bindings again.
 */
#include "items/screens/MultiItemViewSlotMoveCursor.h"

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvDisplayPanel.h"
#include "platform/inventory/InvDropHandler.h"
#include "platform/inventory/InvItem.h"
#include "platform/inventory/InvItemViewSlot.h"
#include "platform/inventory/InvSlotCursor.h"

namespace {

// Drops the depth, as the slot cursor works with flat positions.
engine::Vector2 PositionOf(const engine::InvItemViewSlot& slot) {
    const engine::Vector3 p = slot.gameObject().transform().position();
    return {p.x, p.y};
}

}  // namespace

void MultiItemViewSlotMoveCursor::Configure(const engine::ConfigNode& fields) {
    fields.Reference("m_DropHandler", m_DropHandler);
    fields.Reference("m_MoveDisplayPanel", m_MoveDisplayPanel);
    fields.ReferenceList("m_UnbindWhileMoving", m_UnbindWhileMoving);
    fields.Reference("m_ItemViewSlotsContainerHotbar", m_ItemViewSlotsContainerHotbar);
    fields.Reference("m_ItemViewSlotsContainerEquipment", m_ItemViewSlotsContainerEquipment);
}

engine::InvSlotCursor* MultiItemViewSlotMoveCursor::ItemViewSlotCursorManager() const {
    // The cursor is taken from the bound container, even while the selection is over the hotbar or
    // equipment.
    engine::InvItemViewSlotContainer* container = BoundContainer();
    return container ? container->SlotCursor() : nullptr;
}

void MultiItemViewSlotMoveCursor::OnBind() {
    if (!m_DropHandler) m_DropHandler = GetComponent<engine::InvDropHandler>();
    // Without a drop handler nothing is subscribed, so selections and clicks do not reach this
    // object.
    if (!m_DropHandler) {
        engine::Log::Error("The Drop Handler is missing on " + gameObject().name());
        return;
    }
    for (engine::InvItemViewSlotContainer* container :
         {BoundContainer(), m_ItemViewSlotsContainerHotbar.get(), m_ItemViewSlotsContainerEquipment.get()}) {
        // Hotbar and equipment are optional.
        if (!container) continue;
        Subscription s;
        // The container is kept beside its handles, so OnUnBind removes each handle from the
        // container that issued it.
        s.container = container;
        s.selected = container->OnItemViewSlotSelected.Add(
            [this](const engine::InvItemViewSlotEventData& slot) { Selected(slot); });
        s.clicked = container->OnItemViewSlotClicked.Add(
            [this](const engine::InvItemViewSlotEventData& slot) { Clicked(slot); });
        subscriptions_.push_back(s);
    }
    if (engine::InvDisplayPanel* panel = m_MoveDisplayPanel.get())
        panelCloseHandle_ = panel->OnClose.Add([this] {
            // A panel closed from elsewhere cancels the move. When Clicked closes it, ending_
            // holds this back; otherwise the cleanup would run twice and attach every binding a
            // second time.
            if (m_IsMoving && !ending_) CancelMove();
        });
}

void MultiItemViewSlotMoveCursor::OnUnBind() {
    for (const Subscription& s : subscriptions_)
        if (engine::InvItemViewSlotContainer* container = s.container.get()) {
            container->OnItemViewSlotSelected.Remove(s.selected);
            container->OnItemViewSlotClicked.Remove(s.clicked);
        }
    subscriptions_.clear();
    if (engine::InvDisplayPanel* panel = m_MoveDisplayPanel.get()) panel->OnClose.Remove(panelCloseHandle_);
    panelCloseHandle_ = 0;
}

void MultiItemViewSlotMoveCursor::Record(int32_t index) {
    engine::InvItemViewSlotContainer* container = BoundContainer();
    // Only the container and index are remembered, so Clicked reads the slot's content afresh when
    // the item is dropped.
    m_ItemViewSlotEventData = engine::InvItemViewSlotEventData{container, index};
    engine::InvItemViewSlot* source = container ? container->GetItemViewSlot(index) : nullptr;
    if (engine::InvSlotCursor* cursor = ItemViewSlotCursorManager(); cursor && source)
        cursor->StartMove(source->ItemInfo(), PositionOf(*source));
}

void MultiItemViewSlotMoveCursor::StartMove(int32_t index) {
    engine::InvItemViewSlotContainer* container = BoundContainer();
    // An index without a slot is refused before the panel opens or any state changes.
    if (!container || !container->GetItemViewSlot(index)) return;
    if (engine::InvDisplayPanel* panel = m_MoveDisplayPanel.get()) panel->Open();
    m_IsMoving = true;
    Record(index);
    // The cursor's first move is issued twice: its item view only takes its place then.
    if (firstTime) {
        Record(index);
        firstTime = false;
    }
    // These stay detached until EndMove, which walks the same list; changing the list during a
    // move would leave some detached.
    for (const engine::Ref<engine::InvSlotContainerBinding>& binding : m_UnbindWhileMoving)
        if (binding) binding->UnBind();
}

void MultiItemViewSlotMoveCursor::Selected(const engine::InvItemViewSlotEventData& slot) {
    engine::InvSlotCursor* cursor = ItemViewSlotCursorManager();
    // Selections also arrive when nothing is being carried, so both this object and the cursor
    // must be moving.
    if (!m_IsMoving || !cursor || !cursor->IsMoving() || !slot.container) return;
    if (engine::InvItemViewSlot* target = slot.container->GetItemViewSlot(slot.index))
        cursor->MoveTo(PositionOf(*target));
}

void MultiItemViewSlotMoveCursor::Clicked(const engine::InvItemViewSlotEventData& slot) {
    if (!m_IsMoving || !slot.container) return;
    engine::InvItemViewSlotContainer* from = m_ItemViewSlotEventData.container;
    engine::InvItemViewSlot* source = from ? from->GetItemViewSlot(m_ItemViewSlotEventData.index) : nullptr;
    engine::InvItemViewSlot* target = slot.container->GetItemViewSlot(slot.index);
    // Clicking the source slot again drops nothing but still ends the move below.
    if (source && target && source != target)
        if (engine::InvDropHandler* drop = m_DropHandler.get()) {
            // Copied before the drop, since the source slot may hold something else afterwards and
            // the log needs the carried item.
            const engine::InvItemInfo carried = source->ItemInfo();
            drop->Drop(*source, *target);
            if (!carried.IsNone())
                engine::Log::Info("Move cursor: " + carried.Item()->name() + " placed on " +
                                  target->gameObject().name());
        }
    // Set only around Close, so that the panel's close callback does not treat a finished move as
    // a cancelled one.
    ending_ = true;
    if (engine::InvDisplayPanel* panel = m_MoveDisplayPanel.get()) panel->Close();
    ending_ = false;
    if (engine::InvSlotCursor* cursor = ItemViewSlotCursorManager()) cursor->RemoveItemView();
    EndMove();
}

void MultiItemViewSlotMoveCursor::EndMove() {
    // Cleared first, so selections or clicks raised while the bindings attach are ignored.
    m_IsMoving = false;
    if (engine::InvItemViewSlotContainer* container = BoundContainer())
        for (const engine::Ref<engine::InvSlotContainerBinding>& binding : m_UnbindWhileMoving)
            if (binding) binding->Bind(*container);
}

void MultiItemViewSlotMoveCursor::CancelMove() {
    // No drop takes place, so the item stays in its source slot; only the cursor's view of it
    // goes.
    if (engine::InvSlotCursor* cursor = ItemViewSlotCursorManager()) cursor->RemoveItemView();
    EndMove();
}

HOLLOWMERE_REGISTER_COMPONENT(MultiItemViewSlotMoveCursor)
