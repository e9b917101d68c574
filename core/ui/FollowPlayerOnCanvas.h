#pragma once

#include "platform/camera/CameraProjection.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

// Keeps an interface element over the player: every frame its rectangle goes to the screen
// point of the player's pivot plus a world-space offset, as seen by the camera.
class FollowPlayerOnCanvas : public engine::Component {
public:
    // Must run before the element's first frame; places the element at once.
    void Init(engine::CameraProjection* camera, const engine::Vector3& offset);
    void Update() override;

private:
    void Place();

    engine::Ref<engine::CameraProjection> cam;
    engine::Vector3 offset;
    engine::Ref<engine::ui::RectTransform> rectTransform;
};
