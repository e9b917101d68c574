#pragma once

#include "core/events/Event.h"

namespace Brindlemark::Ad {

// What the ad front needs of an ad network. The two outcome events are raised on the main thread.
class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;

    // Whether interstitials are preceded by the ad break countdown.
    virtual bool ShowAdBreakScreen() const = 0;
    virtual bool IncentivizedLoaded() const = 0;
    virtual bool InterstitialLoaded() const = 0;
    virtual Event<>& IncentivizedUserWatchedSuccessfully() = 0;
    virtual Event<>& IncentivizedFail() = 0;
    virtual void Init() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowIncentivized() = 0;
};

}  // namespace Brindlemark::Ad
