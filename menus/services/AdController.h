#pragma once

#include "core/events/Event.h"
#include "core/utils/Singleton.h"

namespace BrindleMark::Ad {

// The one front through which the game asks for advertising: it paces interstitials (at most
// one offer per 150 s of real time, checked after scene switches), offers rewarded videos and
// tells their outcome, and relays the ad break's start and end to the player's input. No ad
// network is bound in this build, so nothing is loaded unless a network reports it.
class AdController : public Utils::Singleton<AdController> {
public:
    // Real seconds between two passing pacing checks, exclusive.
    static constexpr float kInterstitialPacingSeconds = 150.0f;
    static constexpr float kInitialTimeLastAd = -1000000.0f;

    void Start() override;
    void OnDestroy() override;

    // A rewarded video is ready to be shown.
    bool IncentivizedLoaded() const { return incentivizedLoaded_; }
    // The network's report that a rewarded video became ready (or is no longer).
    void SetIncentivizedLoaded(bool loaded) { incentivizedLoaded_ = loaded; }
    // Shows a rewarded video when one is loaded (a video plays once; the network reports the
    // outcome); otherwise nothing happens and no event follows.
    void ShowIncentivized();
    // The pacing check after every completed scene switch.
    void TryTimeoutInterstitial();
    // Offers an interstitial; without a network nothing is loaded, so nothing is shown.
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

private:
    float timeLastAd = kInitialTimeLastAd;
    bool incentivizedLoaded_ = false;
    bool subscribed_ = false;
};

}  // namespace BrindleMark::Ad
