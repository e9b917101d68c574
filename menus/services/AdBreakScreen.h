#pragma once

#include <functional>

#include "core/events/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class GameObject;
namespace ui {
class TextLabel;
}  // namespace ui
}  // namespace engine

namespace Brindlemark::Ad {

// The countdown window before an interstitial: it pauses game time and counts "...", "..", "."
// in steps of 0.9 s of real time, then restores the time scale and runs the show.
class AdBreakScreen : public engine::Component {
public:
    static constexpr float kStepSeconds = 0.9f;

    // "window", "showAdWarningText", "countdownText".
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;

    // Returns at once; the countdown runs over the next 2.7 s of real time, then showAd.
    void ShowWithCountdown(std::function<void()> showAd);
    bool counting() const { return counting_; }

    engine::Ref<engine::GameObject> window;
    engine::Ref<engine::ui::TextLabel> showAdWarningText;
    engine::Ref<engine::ui::TextLabel> countdownText;

    Event<> AdBreakStarted;
    Event<> AdBreakFinished;

private:
    engine::Routine Countdown(std::function<void()> showAd);
    void SetCountdown(const char* dots);

    // One real-time wait, reused for every step of every countdown.
    engine::WaitForSecondsRealtime wfsr{kStepSeconds};
    bool counting_ = false;
};

}  // namespace Brindlemark::Ad
