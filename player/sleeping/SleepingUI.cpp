/*
 * Switches the sleep screen object on and off in answer to the global StartSleeping and
 * EndSleeping events, between Start and OnDestroy.
 */
#include "player/sleeping/SleepingUI.h"

#include "core/events/EventHandler.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"

namespace BrindleMark {

void SleepingUI::Configure(const engine::ConfigNode& fields) {
    fields.Reference("sleepingScreen", sleepingScreen);
}

void SleepingUI::Start() {
    // The flag keeps a repeated Start from subscribing the handlers twice, and lets OnDestroy skip
    // the work when Start never ran.
    if (subscribed_) return;
    EventHandler::StartSleeping.Subscribe(this, &SleepingUI::EnableSleepingScreen);
    EventHandler::EndSleeping.Subscribe(this, &SleepingUI::DisableSleepingScreen);
    subscribed_ = true;
}

void SleepingUI::OnDestroy() {
    if (!subscribed_) return;
    EventHandler::StartSleeping.Unsubscribe(this, &SleepingUI::EnableSleepingScreen);
    EventHandler::EndSleeping.Unsubscribe(this, &SleepingUI::DisableSleepingScreen);
    subscribed_ = false;
}

void SleepingUI::EnableSleepingScreen() {
    // The reference is optional: without a configured screen the events pass with no effect.
    if (sleepingScreen) sleepingScreen->SetActive(true);
}

void SleepingUI::DisableSleepingScreen() {
    if (sleepingScreen) sleepingScreen->SetActive(false);
}

HOLLOWMERE_REGISTER_COMPONENT(SleepingUI)

}  // namespace BrindleMark
