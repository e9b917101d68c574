#pragma once

#include "platform/camera/CameraProjection.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/TextLabel.h"

class PopupManager;

// A text floating up from a point in the world. It stands still for its freeze time, then rises
// at `speed` while fading, and goes back to its manager when its time is over.
class Popup : public engine::Component {
public:
    static constexpr float kDefaultSpeed = 1;

    // Fields: "speed" (world units per second), "textMesh" (the label's object; else the first
    // label among the children).
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    // Starts the fade over; the popup is given back to `controller` at time + freezeTime.
    void StartFade(float time, float freezeTime);

    float speed = kDefaultSpeed;
    engine::Ref<engine::ui::TextLabel> textMesh;
    engine::Ref<PopupManager> controller;
    engine::Ref<engine::CameraProjection> showToCamera;

private:
    engine::Routine FadeOut(float time, float freezeTime);

    engine::RoutineHandle fade;
};
