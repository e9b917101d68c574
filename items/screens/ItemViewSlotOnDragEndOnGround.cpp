/*
 * Decides at the end of a drag whether it was let go outside the item screen, and if so throws the
 * item out. Both end events, with and without a target, lead to the same decision. On mobile
 * platforms the start of a drag also hides the touch controls and either end brings them back. The
 * handler's subscriptions last from OnEnable to OnDisable.
 */
#include "items/screens/ItemViewSlotOnDragEndOnGround.h"

#include "items/screens/DraggedItemThrower.h"
#include "platform/camera/CameraProjection.h"
#include "platform/engine/Application.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/input/InputMapper.h"
#include "platform/inventory/InvDragHandler.h"
#include "platform/inventory/InvHotbar.h"
#include "platform/inventory/InvSlotCursor.h"

void ItemViewSlotOnDragEndOnGround::Configure(const engine::ConfigNode& fields) {
    fields.Reference("dragHandler", dragHandler);
    fields.Reference("hotbar", hotbar);
    fields.Reference("touchControllersParentForDisablingWhenObjectDraggedOnTheGround",
                     touchControllersParentForDisablingWhenObjectDraggedOnTheGround);
    fields.Reference("cam", cam);
}

void ItemViewSlotOnDragEndOnGround::Awake() {
    // Read once here; the touch handling below depends on it.
    isMobile = engine::Application::isMobilePlatform();
    if (!dragHandler) dragHandler = engine::InvDragHandler::For(gameObject());
}

void ItemViewSlotOnDragEndOnGround::OnEnable() {
    engine::InvDragHandler* handler = dragHandler.get();
    if (!handler) return;
    ended_ = handler->OnDragEnded.Add([this](const engine::InvDragEventData& e) {
        // The controls are shown again before DragEnded asks whether the pointer is over a touch
        // control.
        ShowTouchControls(true);
        DragEnded(e);
    });
    endedWithoutTarget_ = handler->OnDragEndedWithoutTarget.Add([this](const engine::InvDragEventData& e) {
        ShowTouchControls(true);
        DragEnded(e);
    });
    started_ = handler->OnDragStarted.Add([this](const engine::InvDragEventData&) { ShowTouchControls(false); });
}

void ItemViewSlotOnDragEndOnGround::OnDisable() {
    if (engine::InvDragHandler* handler = dragHandler.get()) {
        handler->OnDragEnded.Remove(ended_);
        handler->OnDragEndedWithoutTarget.Remove(endedWithoutTarget_);
        handler->OnDragStarted.Remove(started_);
    }
}

void ItemViewSlotOnDragEndOnGround::ShowTouchControls(bool show) {
    // On other platforms the controls object is left alone, even if one is configured.
    if (!isMobile) return;
    if (engine::GameObject* controls = touchControllersParentForDisablingWhenObjectDraggedOnTheGround.get())
        controls->SetActive(show);
}

void ItemViewSlotOnDragEndOnGround::DragEnded(const engine::InvDragEventData& e) {
    // A slot cursor among the target's parents marks it as part of the item screen; no target at
    // all counts as outside.
    const bool onScreen = e.objectUnderPointer && e.objectUnderPointer->GetComponentInParent<engine::InvSlotCursor>();
    const bool onTouchControl = isMobile && engine::InputMapper::Get().touch().IsOverControl(e.pointerPosition);
    // Over the screen the item stays, unless the pointer is also on a touch control, which takes
    // precedence.
    if (onScreen && !onTouchControl) return;
    if (!cam) cam = MainCameraProjection();
    ThrowDraggedItemOut(e.itemInfo, e.pointerPosition, cam.get());
}

HOLLOWMERE_REGISTER_COMPONENT(ItemViewSlotOnDragEndOnGround)
