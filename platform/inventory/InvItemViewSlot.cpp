/*
 * Connects one slot on screen to its item view, its container and the drag handler. SetItemInfo
 * stores the info and redraws the view, and pointer events go first to the slot's own listeners,
 * then onward. The drag handler is looked up anew for each event, and it keeps the record of which
 * slot is being dragged.
 */
#include "platform/inventory/InvItemViewSlot.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvDragHandler.h"
#include "platform/inventory/InvItemView.h"
#include "platform/inventory/InvItemViewSlotContainer.h"

namespace engine {

// container_ is a plain pointer that can outlive its container, so use this accessor rather than
// the field.
InvItemViewSlotContainer* InvItemViewSlot::Container() const {
    return ::engine::IsAlive(container_) ? container_ : nullptr;
}

void InvItemViewSlot::SetItemInfo(const InvItemInfo& info) {
    itemInfo_ = info.IsNone() ? InvItemInfo::None() : info;
    if (InvItemView* view = GetComponent<InvItemView>()) view->SetValue(itemInfo_);
}

void InvItemViewSlot::OnPointerClick(ui::PointerEventData& /*eventData*/) {
    OnClick.Invoke(*this);
    if (InvItemViewSlotContainer* container = Container()) container->SlotClicked(*this);
}

void InvItemViewSlot::OnSelect(ui::BaseEventData& /*eventData*/) {
    if (InvItemViewSlotContainer* container = Container()) container->SlotSelected(*this);
}

void InvItemViewSlot::OnBeginDrag(ui::PointerEventData& eventData) {
    // An empty slot starts no drag and raises no begin event.
    if (itemInfo_.IsNone()) return;
    OnBeginDragging.Invoke(*this);
    if (InvDragHandler* handler = InvDragHandler::For(gameObject())) handler->BeginDrag(*this, eventData.position);
}

void InvItemViewSlot::OnDrag(ui::PointerEventData& eventData) {
    InvDragHandler* handler = InvDragHandler::For(gameObject());
    // Moves are passed on only while the handler is dragging this very slot.
    if (handler && handler->DraggedSlot() == this) handler->MoveDrag(eventData.position);
}

void InvItemViewSlot::OnEndDrag(ui::PointerEventData& eventData) {
    InvDragHandler* handler = InvDragHandler::For(gameObject());
    // Settled before the listeners run, so a change they make to the dragged slot doesn't alter
    // whether EndDrag is called.
    const bool mine = handler && handler->DraggedSlot() == this;
    OnEndDragging.Invoke(*this);
    if (mine) handler->EndDrag(eventData.position, eventData.pointerCurrentRaycast);
}

HOLLOWMERE_REGISTER_COMPONENT(InvItemViewSlot)

}  // namespace engine
