#pragma once

#include "menus/services/AdController.h"
#include "menus/services/AdNetworkController.h"
#include "menus/services/IAdNetwork.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace testsupport {

// A network the tests load and watch by hand, bound to the ad front's network controller.
class FakeAdNetwork : public engine::Component, public Brindlemark::Ad::IAdNetwork {
public:
    bool ShowAdBreakScreen() const override { return adBreakScreen; }
    bool IncentivizedLoaded() const override { return incentivizedLoaded; }
    bool InterstitialLoaded() const override { return interstitialLoaded; }
    Event<>& IncentivizedUserWatchedSuccessfully() override { return watched; }
    Event<>& IncentivizedFail() override { return failed; }
    void Init() override { ++inits; }
    void ShowInterstitial() override { ++interstitialsShown; }
    void ShowIncentivized() override { ++videosShown; }

    bool adBreakScreen = true;
    bool incentivizedLoaded = false;
    bool interstitialLoaded = false;
    int inits = 0, interstitialsShown = 0, videosShown = 0;
    Event<> watched, failed;
};

// Binds a fake network to the ad front's object (adding the network controller if it has none).
inline FakeAdNetwork* BindFakeAdNetwork() {
    BrindleMark::Ad::AdController* front = BrindleMark::Ad::AdController::Instance();
    if (!front) return nullptr;
    engine::GameObject& object = front->gameObject();
    auto* controller = object.GetComponent<Brindlemark::Ad::AdNetworkController>();
    if (!controller) controller = object.AddComponent<Brindlemark::Ad::AdNetworkController>();
    auto* fake = object.AddComponent<FakeAdNetwork>();
    controller->Bind(*fake, *fake);
    front->adNetworkController = controller;
    return fake;
}

}  // namespace testsupport
