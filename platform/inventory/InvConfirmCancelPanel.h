#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {

class InvQuantityPicker;

// The yes/no panel of item screens, with the quantity picker of a transfer, a purchase or a
// craft. Open hands it the two answers; the panel waits for one of them and closes.
// Fields: "quantityPicker" (path; default the picker under this object).
class InvConfirmCancelPanel : public Component {
public:
    // Real seconds the stick waits between two quantity steps.
    static constexpr float UI_WaitQuantityPickerTimeout = 0.075f;
    static constexpr float kStickDeadZone = 0.05f;

    InvQuantityPicker* QuantityPicker() const { return quantityPicker_.get(); }
    bool IsOpen() const { return waiting_; }
    // The last answer: true after confirm.
    bool Confirmed() const { return confirmed_; }

    // Shows the panel and waits; an answer still pending is dropped unanswered.
    void Open(std::function<void()> onConfirm, std::function<void()> onCancel = {});
    // The answers: each runs its callback, closes the panel and stops waiting; a confirm from
    // a gamepad rumbles both motors at 0.5 for 0.1 s. Nothing while closed.
    void Confirm();
    void Cancel();

    // A confirm press that already did its work this frame (moved a whole stack at once) marks
    // it, so that the same press does not also confirm the picker; the mark holds one frame.
    void MarkConfirmUsedThisFrame();
    bool ConfirmUsedThisFrame() const;
    void ConfirmUnlessUsedThisFrame();

    // One quantity step for a stick value beyond the dead zone, then the stick waits
    // waitQuantityPickerTimeout of real time (so it steps while game time is stopped).
    void QuantityPickerChange(float value);
    bool canScrollQuantityPicker = true;
    float waitQuantityPickerTimeout = UI_WaitQuantityPickerTimeout;

    void Configure(const ConfigNode& fields) override;
    void Awake() override;

private:
    void Finish(bool confirmed);
    Routine UnblockQuantityPickerLater();

    Ref<InvQuantityPicker> quantityPicker_;
    std::function<void()> onConfirm_;
    std::function<void()> onCancel_;
    bool waiting_ = false;
    bool confirmed_ = false;
    int confirmUsedFrame_ = -1;
};

}  // namespace engine
