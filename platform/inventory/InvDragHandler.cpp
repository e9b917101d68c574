/*
 * Carries one drag at a time from BeginDrag through MoveDrag to EndDrag and reports its stages
 * through callback lists. Move and end calls without a running drag are ignored. EndDrag sorts the
 * outcome by what lies under the pointer: nothing, an object outside any slot, another slot, or
 * the source slot itself.
 */
#include "platform/inventory/InvDragHandler.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvDropHandler.h"
#include "platform/inventory/InvItemViewSlot.h"

namespace engine {

namespace {

// One reference shared by all handlers: the last one enabled takes it, and disabling that one
// leaves it empty instead of restoring an earlier handler.
Ref<InvDragHandler>& Enabled() {
    static Ref<InvDragHandler> handler;
    return handler;
}

InvItemViewSlot* SlotOf(GameObject* object) {
    return object ? object->GetComponentInParent<InvItemViewSlot>() : nullptr;
}

}  // namespace

InvDragHandler* InvDragHandler::Current() {
    return Enabled().get();
}

InvDragHandler* InvDragHandler::For(const GameObject& slotObject) {
    if (auto* handler = slotObject.GetComponentInParent<InvDragHandler>()) return handler;
    return Current();
}

void InvDragHandler::OnEnable() {
    Enabled() = this;
}

void InvDragHandler::OnDisable() {
    if (Enabled().get() == this) Enabled().reset();
}

void InvDragHandler::BeginDrag(InvItemViewSlot& slot, Vector2 pointer) {
    dragging_ = true;
    source_ = &slot;
    dragged_ = InvDragEventData{&slot, slot.ItemInfo(), pointer, nullptr};
    OnDragStarted.Invoke(dragged_);
}

void InvDragHandler::MoveDrag(Vector2 pointer) {
    if (!dragging_) return;
    dragged_.pointerPosition = pointer;
    OnDragMoved.Invoke(dragged_);
}

void InvDragHandler::EndDrag(Vector2 pointer, GameObject* objectUnderPointer) {
    if (!dragging_) return;
    InvDragEventData ended = dragged_;
    ended.sourceSlot = source_.get();
    ended.pointerPosition = pointer;
    ended.objectUnderPointer = objectUnderPointer;
    // The drag's state is copied into locals and cleared before any callback, so a listener may
    // begin a new drag without this call wiping it.
    dragging_ = false;
    dragged_ = InvDragEventData{};
    const Ref<InvItemViewSlot> source = source_;
    source_.reset();
    if (!objectUnderPointer) {
        OnDragEndedWithoutTarget.Invoke(ended);
        return;
    }
    InvItemViewSlot* target = SlotOf(objectUnderPointer);
    if (target && source && target != source.get()) {
        // A refused drop, or a target without a drop handler, ends the drag without raising any
        // event.
        if (InvDropHandler* drop = InvDropHandler::For(*target); drop && drop->Drop(*source, *target))
            OnDropped.Invoke(ended);
        return;
    }
    if (target) return;  // let go on its own slot
    OnDragEnded.Invoke(ended);
}

HOLLOWMERE_REGISTER_COMPONENT(InvDragHandler)

}  // namespace engine
