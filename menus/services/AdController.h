#pragma once

#include "core/events/Event.h"
#include "core/utils/Singleton.h"
#include "platform/engine/Object.h"

namespace Brindlemark::Ad {
class AdBreakScreen;
class AdNetworkController;
}  // namespace Brindlemark::Ad

namespace BrindleMark::Ad {

// The one front through which the game asks for advertising: it paces interstitials (at most
// one offer per 150 s of real time, checked after scene switches), offers rewarded videos and
// relays their outcome, and relays the ad break's start and end to the player's input. It sits
// with its network controller and ad break screen on one object; whether an ad is loaded is
// always asked of the network at the moment of use.
class AdController : public Utils::Singleton<AdController> {
public:
    // Real seconds between two passing pacing checks, exclusive.
    static constexpr float kInterstitialPacingSeconds = 150.0f;
    static constexpr float kInitialTimeLastAd = -1000000.0f;

    void Start() override;
    void OnDestroy() override;

    // A rewarded video is ready to be shown.
    bool IncentivizedLoaded() const;
    // Shows a rewarded video when one is loaded; its outcome arrives later as one of the two
    // events (or neither, when it is closed early). Otherwise nothing happens and no event follows.
    void ShowIncentivized();
    // The pacing check after every completed scene switch.
    void TryTimeoutInterstitial();
    // Offers an interstitial: with nothing loaded, only a development build counts down.
    void ShowInterstitial();
    float TimeLastAd() const { return timeLastAd; }

    void CallAdBreakStarted();
    void CallAdBreakFinished();
    void CallIncentivizedFail();
    void CallIncentivizedUserWatchedSuccessfully();

    Event<> AdBreakStarted;
    Event<> AdBreakFinished;
    Event<> IncentivizedUserWatchedSuccessfully;
    Event<> IncentivizedFail;

    engine::Ref<Brindlemark::Ad::AdNetworkController> adNetworkController;
    engine::Ref<Brindlemark::Ad::AdBreakScreen> adBreak;

private:
    float timeLastAd = kInitialTimeLastAd;
    bool subscribed_ = false;
};

}  // namespace BrindleMark::Ad
