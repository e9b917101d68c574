#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/input/InputMapper.h"

namespace engine::ui {
class Graphic;
}

namespace BrindleMark::Hints {

// The fishing control pictures of the controller in use: keyboard-and-mouse ones or gamepad
// ones, faded in again whenever the controller kind changes. Keyboard and mouse count as one.
// Content fields: "keyboardParentOfSprites", "joystickParentOfSprites" (paths), "fadeInSpeed"
// (alpha added per frame).
class FishingTutorialButtonTips : public engine::Component {
public:
    void Configure(const engine::ConfigNode& fields) override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    // Shows the pictures of the last active controller kind and fades them in from transparent;
    // for any other kind (the touch controls) shows none.
    void SetTutorialButtons();

    engine::Ref<engine::GameObject> keyboardParentOfSprites;
    engine::Ref<engine::GameObject> joystickParentOfSprites;
    float fadeInSpeed = 0.05f;
    engine::ControllerType lastControllerType = engine::ControllerType::Keyboard;

private:
    engine::Routine Fade(std::vector<engine::Ref<engine::ui::Graphic>> graphics);

    engine::RoutineHandle fade;
};

}  // namespace BrindleMark::Hints
