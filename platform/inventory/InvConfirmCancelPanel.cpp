/*
 * Keeps one pending question as two callbacks and a waiting flag. Open stores both and activates
 * the object. Confirm and Cancel both end in Finish, which resets that state before it runs the
 * chosen callback. Both answers and the stick steps are ignored unless the flag is set, so a late
 * press does nothing.
 */
#include "platform/inventory/InvConfirmCancelPanel.h"

#include <cmath>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/InputMapper.h"
#include "platform/inventory/InvQuantityPicker.h"

namespace engine {

namespace {

constexpr float kRumbleLevel = 0.5f;
constexpr float kRumbleSeconds = 0.1f;

}  // namespace

void InvConfirmCancelPanel::Configure(const ConfigNode& fields) {
    fields.Reference("quantityPicker", quantityPicker_);
}

void InvConfirmCancelPanel::Awake() {
    if (!quantityPicker_) quantityPicker_ = GetComponentInChildren<InvQuantityPicker>(true);
}

void InvConfirmCancelPanel::Open(std::function<void()> onConfirm, std::function<void()> onCancel) {
    onConfirm_ = std::move(onConfirm);
    onCancel_ = std::move(onCancel);
    waiting_ = true;
    // A wait cut short by the panel closing never clears the flag itself.
    canScrollQuantityPicker = true;
    gameObject().SetActive(true);
}

void InvConfirmCancelPanel::Confirm() {
    if (!waiting_) return;
    Finish(true);
    InputMapper& input = InputMapper::Get();
    if (input.GetLastActiveControllerType() == ControllerType::Joystick) {
        input.SetVibration(0, kRumbleLevel, kRumbleSeconds);
        input.SetVibration(1, kRumbleLevel, kRumbleSeconds);
    }
}

void InvConfirmCancelPanel::Cancel() {
    if (!waiting_) return;
    Finish(false);
}

void InvConfirmCancelPanel::Finish(bool confirmed) {
    confirmed_ = confirmed;
    // Taken first: the answer may open the panel again for the next question.
    std::function<void()> answer = std::move(confirmed ? onConfirm_ : onCancel_);
    // A moved-from std::function has an unspecified value, so both are reset; this also releases
    // what the unused answer captured.
    onConfirm_ = nullptr;
    onCancel_ = nullptr;
    waiting_ = false;
    // Hidden before the answer runs, because an answer that calls Open would otherwise have its
    // new question hidden here.
    gameObject().SetActive(false);
    if (answer) answer();
}

void InvConfirmCancelPanel::MarkConfirmUsedThisFrame() {
    confirmUsedFrame_ = Time::frameCount();
}

bool InvConfirmCancelPanel::ConfirmUsedThisFrame() const {
    // The mark needs no reset: it stops matching once the frame count moves on.
    return confirmUsedFrame_ == Time::frameCount();
}

void InvConfirmCancelPanel::ConfirmUnlessUsedThisFrame() {
    if (!ConfirmUsedThisFrame()) Confirm();
}

void InvConfirmCancelPanel::QuantityPickerChange(float value) {
    InvQuantityPicker* picker = quantityPicker_.get();
    // Beyond the dead zone only the sign counts: 0.06 and 1.0 both step by one, while exactly 0.05
    // does nothing.
    if (std::fabs(value) <= kStickDeadZone || !canScrollQuantityPicker || !waiting_ || !picker) return;
    picker->SetQuantity(picker->Quantity() + (value > 0 ? 1 : -1));
    canScrollQuantityPicker = false;
    StartRoutine(UnblockQuantityPickerLater());
}

Routine InvConfirmCancelPanel::UnblockQuantityPickerLater() {
    co_await WaitForSecondsRealtime(waitQuantityPickerTimeout);
    canScrollQuantityPicker = true;
}

HOLLOWMERE_REGISTER_COMPONENT(InvConfirmCancelPanel)

}  // namespace engine
