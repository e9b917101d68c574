/*
 * Lights the bin image while a drag moves and throws the item out when the drag ends on the bin.
 * The drag handler's events drive it between OnEnable and OnDisable, and the handles kept from
 * subscribing are what OnDisable removes. Update is the fallback that turns the light off when
 * movement stops without an end event.
 */
#include "items/screens/ItemViewSlotOnDragEndOnBin.h"

#include "items/screens/DraggedItemThrower.h"
#include "platform/camera/CameraProjection.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/inventory/InvDragHandler.h"
#include "platform/inventory/InvHotbar.h"
#include "platform/ui/Image.h"

void ItemViewSlotOnDragEndOnBin::Configure(const engine::ConfigNode& fields) {
    fields.Reference("dragHandler", dragHandler);
    fields.Reference("hotbar", hotbar);
    fields.Reference("imageBin", imageBin);
    fields.Reference("cam", cam);
}

void ItemViewSlotOnDragEndOnBin::Awake() {
    if (!dragHandler) dragHandler = engine::InvDragHandler::For(gameObject());
}

void ItemViewSlotOnDragEndOnBin::OnEnable() {
    SetHighlight(false);
    engine::InvDragHandler* handler = dragHandler.get();
    if (!handler) return;
    moved_ = handler->OnDragMoved.Add([this](const engine::InvDragEventData&) {
        SetHighlight(true);
        frameNumber = engine::Time::frameCount();
    });
    ended_ = handler->OnDragEnded.Add([this](const engine::InvDragEventData& e) {
        SetHighlight(false);
        // The target is recognised by object name alone, so renaming the button in the scene stops
        // the throw.
        if (!e.objectUnderPointer || e.objectUnderPointer->name() != kBinName) return;
        // The main camera is looked up at the first throw and kept.
        if (!cam) cam = MainCameraProjection();
        ThrowDraggedItemOut(e.itemInfo, e.pointerPosition, cam.get());
    });
    endedWithoutTarget_ =
        handler->OnDragEndedWithoutTarget.Add([this](const engine::InvDragEventData&) { SetHighlight(false); });
}

void ItemViewSlotOnDragEndOnBin::OnDisable() {
    if (engine::InvDragHandler* handler = dragHandler.get()) {
        // The callbacks capture this, so they must not outlive the enabled component.
        handler->OnDragMoved.Remove(moved_);
        handler->OnDragEnded.Remove(ended_);
        handler->OnDragEndedWithoutTarget.Remove(endedWithoutTarget_);
    }
}

void ItemViewSlotOnDragEndOnBin::Update() {
    // Movement last seen in frame 100 keeps the light through frame 105; frame 106 turns it off.
    // The starting value of -1000 counts as long past.
    if (engine::Time::frameCount() - frameNumber > kHighlightFrames) SetHighlight(false);
}

void ItemViewSlotOnDragEndOnBin::SetHighlight(bool on) {
    if (engine::ui::Image* image = imageBin.get()) image->SetEnabled(on);
}

HOLLOWMERE_REGISTER_COMPONENT(ItemViewSlotOnDragEndOnBin)
