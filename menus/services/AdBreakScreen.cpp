/*
 * Runs a short countdown as a coroutine and then hands over to a callback. ShowWithCountdown
 * raises AdBreakStarted, opens the window and starts the routine; Countdown stops game time,
 * shortens the dots after each wait, restores the state, runs the callback and raises
 * AdBreakFinished last.
 */
#include "menus/services/AdBreakScreen.h"

#include "core/text/TextCatalogManager.h"
#include "platform/engine/Concat.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/NumberFormat.h"
#include "platform/engine/Time.h"
#include "platform/ui/TextLabel.h"

namespace Brindlemark::Ad {

void AdBreakScreen::Configure(const engine::ConfigNode& fields) {
    fields.Reference("window", window);
    fields.Reference("showAdWarningText", showAdWarningText);
    fields.Reference("countdownText", countdownText);
}

void AdBreakScreen::Start() {
    if (window) window->SetActive(false);
    if (showAdWarningText)
        showAdWarningText->SetText(
            BrindleMark::TextCatalog::Manager::GetText(BrindleMark::WordIDs::Message_ShowAdWarningText));
}

void AdBreakScreen::ShowWithCountdown(std::function<void()> showAd) {
    if (AdBreakStarted.SubscriberCount() > 0) AdBreakStarted.Raise();
    if (window) window->SetActive(true);
    counting_ = true;
    StartRoutine(Countdown(std::move(showAd)));
}

void AdBreakScreen::SetCountdown(const char* dots) {
    if (countdownText) countdownText->SetText(dots);
    engine::Log::Info(engine::Concat("Ad break: ", dots, " at real second ",
                                     engine::NumberFormat::Fixed(engine::Time::realtimeSinceStartup(), 2)));
}

engine::Routine AdBreakScreen::Countdown(std::function<void()> showAd) {
    // Kept so that the scale in force before the break comes back, whatever it was, rather than a
    // fixed 1.
    const float timeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    SetCountdown("...");
    // The wait counts real time, so it still ends while the time scale is 0; a wait in game time
    // would not.
    co_await wfsr;
    SetCountdown("..");
    co_await wfsr;
    SetCountdown(".");
    co_await wfsr;
    if (window) window->SetActive(false);
    engine::Time::SetTimeScale(timeScale);
    counting_ = false;
    engine::Log::Info(engine::Concat("Ad break over at real second ",
                                     engine::NumberFormat::Fixed(engine::Time::realtimeSinceStartup(), 2),
                                     ", time scale ", engine::NumberFormat::Fixed(timeScale, 1)));
    // Runs once the window is hidden and the time scale restored, and before AdBreakFinished,
    // whose subscribers hear of the end only after the callback has returned.
    if (showAd) showAd();
    if (AdBreakFinished.SubscriberCount() > 0) AdBreakFinished.Raise();
}

HOLLOWMERE_REGISTER_COMPONENT(AdBreakScreen)

}  // namespace Brindlemark::Ad
