/*
 * Times the presses of a touch button with a routine. A press sets isPressing and starts the wait;
 * a release clears the flag and stops the routine.
 */
#include "menus/services/TouchButtonLongPress.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/input/TouchButton.h"

namespace BrindleMark::UI {

void TouchButtonLongPress::Configure(const engine::ConfigNode& fields) {
    fields.Reference("touchButton", touchButton);
    longPressDuration = fields.Float("longPressDuration", longPressDuration);
}

void TouchButtonLongPress::Start() {
    if (!touchButton) touchButton = gameObject().GetComponent<engine::TouchButton>();
    if (!touchButton) return;
    // The listeners hold a Ref and test it, so a call that comes after this component is gone does
    // nothing.
    const engine::Ref<TouchButtonLongPress> self(this);
    downId_ = touchButton->AddButtonDownListener([self] {
        if (self) self->OnButtonDown();
    });
    upId_ = touchButton->AddButtonUpListener([self] {
        if (self) self->OnButtonUp();
    });
}

void TouchButtonLongPress::OnDestroy() {
    // The button may have been destroyed first, in which case there is nothing to remove.
    if (engine::TouchButton* button = touchButton.get()) {
        button->RemoveListener(downId_);
        button->RemoveListener(upId_);
    }
}

void TouchButtonLongPress::OnButtonDown() {
    isPressing = true;
    // Stops the wait of an earlier press, so that only the newest one is timed.
    StopRoutine(scheduled_);
    scheduled_ = StartRoutine(LongPressStep());
}

engine::Routine TouchButtonLongPress::LongPressStep() {
    co_await engine::WaitForSeconds(longPressDuration);
    if (isPressing) engine::Log::Info("Long press detected!");
}

void TouchButtonLongPress::OnButtonUp() {
    // A release without a recorded press is ignored.
    if (!isPressing) return;
    isPressing = false;
    StopRoutine(scheduled_);
    engine::Log::Info("Short press detected!");
}

HOLLOWMERE_REGISTER_COMPONENT(TouchButtonLongPress)

}  // namespace BrindleMark::UI
