#include "menus/services/AdController.h"

#include <cmath>

#include "core/events/EventHandler.h"
#include "platform/engine/Content.h"
#include "platform/engine/Time.h"

namespace BrindleMark::Ad {

void AdController::Start() {
    if (!IsTheInstance() || subscribed_) return;
    subscribed_ = true;
    EventHandler::AfterSceneLoadAndDataRestoredAndSceneUnloaded.Subscribe(this, &AdController::TryTimeoutInterstitial);
}

void AdController::OnDestroy() {
    if (subscribed_)
        EventHandler::AfterSceneLoadAndDataRestoredAndSceneUnloaded.Unsubscribe(this,
                                                                                &AdController::TryTimeoutInterstitial);
    subscribed_ = false;
    Singleton::OnDestroy();
}

void AdController::ShowIncentivized() {
    if (!IncentivizedLoaded()) return;
    incentivizedLoaded_ = false;
}

void AdController::TryTimeoutInterstitial() {
    const float now = engine::Time::realtimeSinceStartup();
    if (std::fabs(now - timeLastAd) <= kInterstitialPacingSeconds) return;
    timeLastAd = engine::Time::realtimeSinceStartup();
    ShowInterstitial();
}

void AdController::ShowInterstitial() {
    // No network is bound: nothing is loaded, and outside development builds nothing follows.
}

void AdController::CallAdBreakStarted() {
    if (AdBreakStarted.SubscriberCount() > 0) AdBreakStarted.Raise();
}

void AdController::CallAdBreakFinished() {
    if (AdBreakFinished.SubscriberCount() > 0) AdBreakFinished.Raise();
}

void AdController::CallIncentivizedFail() {
    if (IncentivizedFail.SubscriberCount() > 0) IncentivizedFail.Raise();
}

void AdController::CallIncentivizedUserWatchedSuccessfully() {
    if (IncentivizedUserWatchedSuccessfully.SubscriberCount() > 0) IncentivizedUserWatchedSuccessfully.Raise();
}

HOLLOWMERE_REGISTER_COMPONENT(AdController)

}  // namespace BrindleMark::Ad
