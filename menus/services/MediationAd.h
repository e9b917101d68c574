#pragma once

#include <string>
#include <vector>

#include "core/events/Event.h"
#include "core/utils/Singleton.h"
#include "menus/services/IAdNetwork.h"
#include "platform/ads/AdMediationSdk.h"

namespace Brindlemark::Ad {

// The game's wrapper over the mobile ad-mediation service, the only network with behaviour.
// The service calls back on its own thread; everything that reaches the game from there is
// handed to the main thread through the dispatcher. Only phones have it: elsewhere it removes
// itself before it registers, so the game runs without a network.
class MediationAd : public BrindleMark::Utils::Singleton<MediationAd>,
                    public IAdNetwork,
                    public engine::AdMediationSdk::InitializationListener {
public:
    // The service's ad-type mask at initialisation: interstitials and rewarded videos.
    static constexpr int kAdTypes = engine::AdMediationSdk::kInterstitial | engine::AdMediationSdk::kRewardedVideo;

    // "androidAppKey", "androidSecondStoreAppKey", "iosAppKey", "initializeAtAwake", and
    // "network": the simulated service's settings (loaded flags, outcomes, reward, consent).
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnDestroy() override;

    const std::string& AppKey() const { return androidAppKey; }

    bool ShowAdBreakScreen() const override { return true; }
    bool IncentivizedLoaded() const override;
    bool InterstitialLoaded() const override;
    Event<>& IncentivizedUserWatchedSuccessfully() override { return incentivizedUserWatchedSuccessfully_; }
    Event<>& IncentivizedFail() override { return incentivizedFail_; }
    void Init() override;
    void ShowInterstitial() override;
    void ShowIncentivized() override;
    // Opens the service's test screen; nothing in the game calls it.
    void ShowTestscreen();

    // The consent manager's status, in the service's numbering (Unknown 0 .. Obtained 3).
    int GetConsentStatus() const;
    void RevokeConsent();

    void OnInitializationFinished(const std::vector<std::string>* errors) override;

    // Raised on the main thread (the options row listens).
    Event<> ConsentChanged;
    // Nothing listens; raised before the outcome of a watched video.
    Event<> UserWatchedRewardedVideo;

    std::string androidAppKey;
    std::string androidSecondStoreAppKey;
    std::string iosAppKey;
    bool initializeAtAwake = false;
    bool initialized = false;

private:
    void InitializeService();
    void Subscribe(engine::AdMediationSdk::Callback callback, void (MediationAd::*onMainThread)());
    void RaiseWatched();
    void RaiseFail();
    void RaiseConsentChanged();
    void Nothing() {}

    Event<> incentivizedUserWatchedSuccessfully_;
    Event<> incentivizedFail_;
    engine::AdMediationSdk::Settings network_;
    std::vector<int> subscriptions_;
};

}  // namespace Brindlemark::Ad
