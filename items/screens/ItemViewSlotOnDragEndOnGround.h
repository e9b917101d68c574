#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace engine {
class CameraProjection;
class InvDragHandler;
class InvHotbar;
struct InvDragEventData;
}  // namespace engine

// A drag let go outside the item screen throws the item onto the ground near the player. On a
// phone the touch controls hide while a drag runs, and a drag let go on one of them counts as
// outside. Fields: "dragHandler", "hotbar", "touchControllersParentForDisablingWhenObjectDraggedOnTheGround",
// "cam" (paths; the handler defaults to the screen's, the camera to the main one).
class ItemViewSlotOnDragEndOnGround : public engine::Component {
public:
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::InvDragHandler> dragHandler;
    engine::Ref<engine::InvHotbar> hotbar;
    engine::Ref<engine::GameObject> touchControllersParentForDisablingWhenObjectDraggedOnTheGround;
    engine::Ref<engine::CameraProjection> cam;
    bool isMobile = false;

private:
    void DragEnded(const engine::InvDragEventData& e);
    void ShowTouchControls(bool show);

    int ended_ = 0, endedWithoutTarget_ = 0, started_ = 0;
};
