/*
 * Connects the game to the network controller and the break screen found on its own object. Start
 * subscribes to both and to the scene-switch event; a switch leads through TryTimeoutInterstitial
 * to ShowInterstitial, which shows directly or by way of the countdown. Outcomes come back through
 * the Call methods, which raise this class's own events of the same names.
 */
#include "menus/services/AdController.h"

#include <cmath>

#include "core/events/EventHandler.h"
#include "menus/services/AdBreakScreen.h"
#include "menus/services/AdNetworkController.h"
#include "platform/engine/Application.h"
#include "platform/engine/Concat.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/NumberFormat.h"
#include "platform/engine/Time.h"

namespace BrindleMark::Ad {

void AdController::Start() {
    // Only the singleton's instance subscribes, and only once. The flag also tells OnDestroy
    // whether there are subscriptions to take back.
    if (!IsTheInstance() || subscribed_) return;
    subscribed_ = true;
    adBreak = gameObject().GetComponent<Brindlemark::Ad::AdBreakScreen>();
    adNetworkController = gameObject().GetComponent<Brindlemark::Ad::AdNetworkController>();
    if (auto* network = adNetworkController.get()) {
        network->IncentivizedUserWatchedSuccessfully.Subscribe(this,
                                                               &AdController::CallIncentivizedUserWatchedSuccessfully);
        network->IncentivizedFail.Subscribe(this, &AdController::CallIncentivizedFail);
    }
    if (auto* screen = adBreak.get()) {
        screen->AdBreakStarted.Subscribe(this, &AdController::CallAdBreakStarted);
        screen->AdBreakFinished.Subscribe(this, &AdController::CallAdBreakFinished);
    }
    EventHandler::AfterSceneLoadAndDataRestoredAndSceneUnloaded.Subscribe(this, &AdController::TryTimeoutInterstitial);
}

void AdController::OnDestroy() {
    if (subscribed_) {
        if (auto* network = adNetworkController.get()) {
            network->IncentivizedUserWatchedSuccessfully.Unsubscribe(
                this, &AdController::CallIncentivizedUserWatchedSuccessfully);
            network->IncentivizedFail.Unsubscribe(this, &AdController::CallIncentivizedFail);
        }
        if (auto* screen = adBreak.get()) {
            screen->AdBreakStarted.Unsubscribe(this, &AdController::CallAdBreakStarted);
            screen->AdBreakFinished.Unsubscribe(this, &AdController::CallAdBreakFinished);
        }
        EventHandler::AfterSceneLoadAndDataRestoredAndSceneUnloaded.Unsubscribe(this,
                                                                                &AdController::TryTimeoutInterstitial);
    }
    subscribed_ = false;
    // Stands outside the check, so an object that never subscribed still gets the base class's
    // cleanup.
    Singleton::OnDestroy();
}

bool AdController::IncentivizedLoaded() const {
    return adNetworkController && adNetworkController->IncentivizedLoaded();
}

void AdController::ShowIncentivized() {
    if (IncentivizedLoaded()) adNetworkController->ShowIncentivized();
}

void AdController::TryTimeoutInterstitial() {
    const float now = engine::Time::realtimeSinceStartup();
    // A gap of exactly 150 s does not pass: after a pass at 200 s, a check at 350 s returns and
    // one at 351 s goes on. The far negative starting value lets the first check through.
    if (std::fabs(now - timeLastAd) <= kInterstitialPacingSeconds) return;
    // Taken before ShowInterstitial asks whether an ad is loaded, so a pass that ends up showing
    // nothing still starts a new interval.
    timeLastAd = engine::Time::realtimeSinceStartup();
    if (adNetworkController && adNetworkController->bound())
        engine::Log::Info(
            engine::Concat("Ad pacing check passed at real second ", engine::NumberFormat::Fixed(timeLastAd, 2)));
    ShowInterstitial();
}

void AdController::ShowInterstitial() {
    Brindlemark::Ad::AdNetworkController* network = adNetworkController.get();
    const bool loaded = network && network->InterstitialLoaded();
    // A debug build goes on without a loaded ad and can reach the countdown; the network
    // controller then checks again and shows nothing unless an ad has loaded meanwhile.
    if (!loaded && !engine::Application::isDebugBuild()) return;
    // The show is direct when the network asks for no break screen or when none is on the object.
    if (!network || !network->ShowAdBreakScreen() || !adBreak) {
        if (network) network->ShowInterstitial();
        return;
    }
    // The callback runs after the countdown's waits, so it captures a checked reference instead of
    // the raw pointer: if the network controller is gone by then, nothing is shown.
    const engine::Ref<Brindlemark::Ad::AdNetworkController> bound(network);
    adBreak->ShowWithCountdown([bound] {
        if (bound) bound->ShowInterstitial();
    });
}

void AdController::CallAdBreakStarted() {
    // Returns before the log line, so the log reports the input as off only when a subscriber was
    // there to be told.
    if (AdBreakStarted.SubscriberCount() == 0) return;
    engine::Log::Info("Ad break started: the player's input is off");
    AdBreakStarted.Raise();
}

void AdController::CallAdBreakFinished() {
    if (AdBreakFinished.SubscriberCount() == 0) return;
    engine::Log::Info("Ad break finished: the player's input is on");
    AdBreakFinished.Raise();
}

void AdController::CallIncentivizedFail() {
    if (IncentivizedFail.SubscriberCount() > 0) IncentivizedFail.Raise();
}

void AdController::CallIncentivizedUserWatchedSuccessfully() {
    if (IncentivizedUserWatchedSuccessfully.SubscriberCount() > 0) IncentivizedUserWatchedSuccessfully.Raise();
}

HOLLOWMERE_REGISTER_COMPONENT(AdController)

}  // namespace BrindleMark::Ad
