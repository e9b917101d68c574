/*
 * Shows one of two picture groups according to the last active controller and fades it in with a
 * routine. Update polls the controller and calls SetTutorialButtons on a change of kind, which
 * hides both groups, picks one and restarts the fade. lastControllerType links the two methods,
 * and the fade handle ensures that a newly started fade replaces the earlier one.
 */
#include "story/hints/FishingTutorialButtonTips.h"

#include <string>
#include <utility>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/Graphic.h"

namespace BrindleMark::Hints {

namespace {

bool IsKeyboardOrMouse(engine::ControllerType type) {
    return type == engine::ControllerType::Keyboard || type == engine::ControllerType::Mouse;
}

// References are checked on every call, since a graphic may be destroyed between the frames of a
// fade.
void SetAlpha(const std::vector<engine::Ref<engine::ui::Graphic>>& graphics, float alpha) {
    for (const auto& graphic : graphics)
        if (engine::ui::Graphic* each = graphic.get()) {
            engine::Color color = each->color();
            color.a = alpha;
            each->SetColor(color);
        }
}

}  // namespace

void FishingTutorialButtonTips::Configure(const engine::ConfigNode& fields) {
    fields.Reference("keyboardParentOfSprites", keyboardParentOfSprites);
    fields.Reference("joystickParentOfSprites", joystickParentOfSprites);
    fadeInSpeed = fields.Float("fadeInSpeed", fadeInSpeed);
}

void FishingTutorialButtonTips::OnEnable() {
    SetTutorialButtons();
}

void FishingTutorialButtonTips::OnDisable() {
    StopAllRoutines();
    // The handle is cleared along with the routines, so the next SetTutorialButtons does not try
    // to stop one that has already ended.
    fade = {};
}

void FishingTutorialButtonTips::Update() {
    const engine::ControllerType now = engine::InputMapper::Get().GetLastActiveControllerType();
    // Moving between keyboard and mouse must not restart the fade; without the second test, using
    // the mouse would differ from the stored Keyboard on each frame.
    if (now == lastControllerType || (IsKeyboardOrMouse(now) && IsKeyboardOrMouse(lastControllerType))) return;
    SetTutorialButtons();
}

void FishingTutorialButtonTips::SetTutorialButtons() {
    // Hiding both groups first means that at most one is visible afterwards, whichever branch is
    // taken.
    if (engine::GameObject* keyboard = keyboardParentOfSprites.get()) keyboard->SetActive(false);
    if (engine::GameObject* joystick = joystickParentOfSprites.get()) joystick->SetActive(false);
    const engine::ControllerType now = engine::InputMapper::Get().GetLastActiveControllerType();
    engine::GameObject* chosen = nullptr;
    if (IsKeyboardOrMouse(now)) {
        chosen = keyboardParentOfSprites.get();
        lastControllerType = engine::ControllerType::Keyboard;
    } else if (now == engine::ControllerType::Joystick) {
        chosen = joystickParentOfSprites.get();
        lastControllerType = engine::ControllerType::Joystick;
    } else {
        return;
    }
    if (!chosen) return;
    chosen->SetActive(true);
    engine::Log::Info(std::string("Fishing tips: ") +
                      (lastControllerType == engine::ControllerType::Joystick ? "gamepad" : "keyboard and mouse"));
    std::vector<engine::Ref<engine::ui::Graphic>> graphics;
    for (engine::ui::Graphic* graphic : chosen->GetComponentsInChildren<engine::ui::Graphic>(true))
        graphics.emplace_back(graphic);
    // Two fades running together would both write alpha to the same graphics and make them
    // flicker.
    if (fade) StopRoutine(fade);
    fade = StartRoutine(Fade(std::move(graphics)));
}

// The list is taken by value because the coroutine outlives the call that started it; a reference
// to the caller's local list would dangle after the first suspension. The step is per frame, not
// per second: at 0.05 the fade takes about twenty frames, so its duration depends on the frame
// rate. The loop ends only with a positive fadeInSpeed.
engine::Routine FishingTutorialButtonTips::Fade(std::vector<engine::Ref<engine::ui::Graphic>> graphics) {
    float alpha = 0.f;
    SetAlpha(graphics, alpha);
    while (alpha < 1.f) {
        alpha += fadeInSpeed;
        // The last step may overshoot 1, so the written value is capped.
        SetAlpha(graphics, alpha < 1.f ? alpha : 1.f);
        co_await engine::NextFrame{};
    }
    SetAlpha(graphics, 1.f);
}

HOLLOWMERE_REGISTER_COMPONENT(FishingTutorialButtonTips)

}  // namespace BrindleMark::Hints
