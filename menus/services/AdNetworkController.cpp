/*
 * Stands between the ad controller and one IAdNetwork. Start, or a Bind made earlier, attaches the
 * network; queries and shows then go through network(), and the network's two outcome events are
 * raised again as this class's own.
 */
#include "menus/services/AdNetworkController.h"

#include "menus/services/MediationAd.h"
#include "platform/engine/Content.h"

namespace Brindlemark::Ad {

void AdNetworkController::Start() {
    // An earlier Bind keeps the MediationAd instance from being looked up. Without such an
    // instance the attempt still counts, and a later Bind is ignored.
    if (bindTried_) return;
    if (MediationAd* mediation = MediationAd::Instance())
        Bind(*mediation, *mediation);
    else
        bindTried_ = true;
}

void AdNetworkController::Bind(IAdNetwork& network, engine::Object& owner) {
    if (bindTried_) return;
    bindTried_ = true;
    ad = &network;
    // The network is held as a raw pointer, so this reference is what tells whether it is still
    // alive; the owner must be the object whose lifetime the network shares.
    adOwner_ = &owner;
    ad->Init();
    ad->IncentivizedUserWatchedSuccessfully().Subscribe(this,
                                                        &AdNetworkController::CallIncentivizedUserWatchedSuccessfully);
    ad->IncentivizedFail().Subscribe(this, &AdNetworkController::CallIncentivizedFail);
}

void AdNetworkController::OnDestroy() {
    // Goes through network() because the raw pointer must not be followed once the owner is gone.
    if (IAdNetwork* bound = network()) {
        bound->IncentivizedUserWatchedSuccessfully().Unsubscribe(
            this, &AdNetworkController::CallIncentivizedUserWatchedSuccessfully);
        bound->IncentivizedFail().Unsubscribe(this, &AdNetworkController::CallIncentivizedFail);
    }
    ad = nullptr;
    adOwner_.reset();
}

bool AdNetworkController::InterstitialLoaded() const {
    IAdNetwork* bound = network();
    return bound && bound->InterstitialLoaded();
}

bool AdNetworkController::IncentivizedLoaded() const {
    IAdNetwork* bound = network();
    return bound && bound->IncentivizedLoaded();
}

bool AdNetworkController::ShowAdBreakScreen() const {
    IAdNetwork* bound = network();
    return bound && bound->ShowAdBreakScreen();
}

void AdNetworkController::ShowInterstitial() {
    // The loaded check also covers the unbound case, so network() is not null where it is
    // dereferenced.
    if (InterstitialLoaded()) network()->ShowInterstitial();
}

void AdNetworkController::ShowIncentivized() {
    if (IncentivizedLoaded()) network()->ShowIncentivized();
}

void AdNetworkController::CallIncentivizedUserWatchedSuccessfully() {
    if (IncentivizedUserWatchedSuccessfully.SubscriberCount() > 0) IncentivizedUserWatchedSuccessfully.Raise();
}

void AdNetworkController::CallIncentivizedFail() {
    if (IncentivizedFail.SubscriberCount() > 0) IncentivizedFail.Raise();
}

HOLLOWMERE_REGISTER_COMPONENT(AdNetworkController)

}  // namespace Brindlemark::Ad
