#pragma once

#include "core/events/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace Brindlemark::Ad {

class IAdNetwork;

// Binds the ad front to the network (the MediationAd instance, when there is one), initialises
// it, relays its two outcome events, and checks right before every show that an ad is loaded.
// Unbound, it reports nothing loaded and shows nothing.
class AdNetworkController : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;

    bool InterstitialLoaded() const;
    bool IncentivizedLoaded() const;
    bool ShowAdBreakScreen() const;
    void ShowInterstitial();
    void ShowIncentivized();
    // The bound network; none when unbound or once its object is gone.
    IAdNetwork* network() const { return adOwner_ ? ad : nullptr; }
    bool bound() const { return network() != nullptr; }
    // Binds a network other than the MediationAd instance (tests); the first binding holds.
    void Bind(IAdNetwork& network, engine::Object& owner);

    void CallIncentivizedUserWatchedSuccessfully();
    void CallIncentivizedFail();

    Event<> IncentivizedUserWatchedSuccessfully;
    Event<> IncentivizedFail;

    IAdNetwork* ad = nullptr;

private:
    bool bindTried_ = false;
    engine::Ref<engine::Object> adOwner_;
};

}  // namespace Brindlemark::Ad
