/*
 * Switches between two rotate hints by polling the last used controller on the scheduler, from
 * OnEnable until OnDisable or OnDestroy ends the subscription.
 */
#include "player/cursor/GridCursorElementRotateUI.h"

#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputMapper.h"

namespace BrindleMark::UI {

void GridCursorElementRotateUI::Configure(const engine::ConfigNode& fields) {
    fields.Reference("joystickButton", joystickButton);
    fields.Reference("keyboardButton", keyboardButton);
}

void GridCursorElementRotateUI::OnEnable() {
    const auto [frequency, phase] = GetFrequencyAndPhase();
    ScheduleSubscribe(frequency, phase);
    // Refreshes at once, because until the first scheduled Run the buttons would keep the state
    // they had before.
    UpdateHint();
}

void GridCursorElementRotateUI::OnDisable() {
    SchedulerUnsubscribe();
}

void GridCursorElementRotateUI::OnDestroy() {
    SchedulerUnsubscribe();
}

void GridCursorElementRotateUI::Run(float /*time*/) {
    UpdateHint();
}

void GridCursorElementRotateUI::UpdateHint() {
    const bool gamepad = engine::InputMapper::Get().GetLastActiveControllerType() == engine::ControllerType::Joystick;
    const bool phone = engine::Application::isMobilePlatform();
    if (joystickButton) joystickButton->SetActive(gamepad);
    // A phone whose last input came from a gamepad shows the joystick hint; with other input both
    // hints are off there.
    if (keyboardButton) keyboardButton->SetActive(!gamepad && !phone);
}

HOLLOWMERE_REGISTER_COMPONENT(GridCursorElementRotateUI)

}  // namespace BrindleMark::UI
