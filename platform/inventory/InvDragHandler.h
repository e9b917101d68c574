#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/inventory/InvCallbackList.h"
#include "platform/inventory/InvItemInfo.h"

namespace engine {

class GameObject;
class InvItemViewSlot;

// One drag of an item screen: the slot it began on, the item it carries, and where the
// pointer is (and the object under it at the end).
struct InvDragEventData {
    InvItemViewSlot* sourceSlot = nullptr;
    InvItemInfo itemInfo;
    Vector2 pointerPosition{};
    GameObject* objectUnderPointer = nullptr;
};

// The drags of an item screen's slots. A drag that ends on a slot is dropped there by the
// target container's drop handler; one that ends on another object raises OnDragEnded; one
// over empty screen OnDragEndedWithoutTarget. Slots use the handler among their parents, else
// the last one enabled.
class InvDragHandler : public Component {
public:
    static InvDragHandler* Current();
    static InvDragHandler* For(const GameObject& slotObject);

    bool IsDragging() const { return dragging_; }
    const InvItemInfo& DraggedItemInfo() const { return dragged_.itemInfo; }
    InvItemViewSlot* DraggedSlot() const { return dragged_.sourceSlot; }

    InvCallbackList<const InvDragEventData&> OnDragStarted;
    InvCallbackList<const InvDragEventData&> OnDragMoved;
    InvCallbackList<const InvDragEventData&> OnDragEnded;
    InvCallbackList<const InvDragEventData&> OnDragEndedWithoutTarget;
    // Raised after a drop onto a slot moved something.
    InvCallbackList<const InvDragEventData&> OnDropped;

    // Called by the slots.
    void BeginDrag(InvItemViewSlot& slot, Vector2 pointer);
    void MoveDrag(Vector2 pointer);
    void EndDrag(Vector2 pointer, GameObject* objectUnderPointer);

    void OnEnable() override;
    void OnDisable() override;

private:
    bool dragging_ = false;
    InvDragEventData dragged_;
    Ref<InvItemViewSlot> source_;
};

}  // namespace engine
