/*
 * Passes the game's ad requests to the mediation SDK and turns the SDK's callbacks into game
 * events. Requests go to the SDK directly on the calling thread; most answers come back through
 * listeners made in Subscribe, which queue a member function on the main-thread dispatcher, and
 * that function raises the event. The initialized flag, shared by Awake and Init, lets the
 * listeners be subscribed only once. Their ids are kept so that OnDestroy can give them back.
 */
#include "menus/services/MediationAd.h"

#include <thread>

#include "core/utils/MainThreadDispatcher.h"
#include "platform/engine/Application.h"
#include "platform/engine/Concat.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

namespace Brindlemark::Ad {

namespace {

using Sdk = engine::AdMediationSdk;

// Evaluated afresh for each log line, so it names the thread running the caller at that moment.
const char* ThreadName() {
    if (Sdk::Get().OnServiceThread()) return "the ad thread";
    return engine::Application::OnMainThread() ? "the main thread" : "another thread";
}

// An absent or empty name keeps the fallback silently; an unknown one is logged first. The match
// is case-sensitive: "finished" is reported as an error and changes nothing.
Sdk::Outcome ReadOutcome(const engine::ConfigNode& node, const std::string& key, Sdk::Outcome fallback) {
    const std::string name = node.String(key);
    if (name.empty()) return fallback;
    if (name == "Finished") return Sdk::Outcome::Finished;
    if (name == "Failed") return Sdk::Outcome::Failed;
    if (name == "Closed") return Sdk::Outcome::Closed;
    engine::Log::Error(engine::Concat("MediationAd: \"", name, "\" is not an ad outcome (Finished, Failed, Closed)"));
    return fallback;
}

}  // namespace

void MediationAd::Configure(const engine::ConfigNode& fields) {
    androidAppKey = fields.String("androidAppKey");
    androidSecondStoreAppKey = fields.String("androidSecondStoreAppKey");
    iosAppKey = fields.String("iosAppKey");
    initializeAtAwake = fields.Bool("initializeAtAwake");
    const engine::ConfigNode network = fields.Child("network");
    if (network.IsNull()) return;
    // Each setting passes its present value as the default, so a partial "network" node overrides
    // only the keys it holds.
    network_.interstitialLoaded = network.Bool("interstitialLoaded", network_.interstitialLoaded);
    network_.rewardedVideoLoaded = network.Bool("rewardedVideoLoaded", network_.rewardedVideoLoaded);
    network_.interstitialOutcome = ReadOutcome(network, "interstitialOutcome", network_.interstitialOutcome);
    network_.rewardedVideoOutcome = ReadOutcome(network, "rewardedVideoOutcome", network_.rewardedVideoOutcome);
    network_.rewardAmount = network.Int("rewardAmount", network_.rewardAmount);
    network_.rewardName = network.String("rewardName", network_.rewardName);
    const int consent = network.Int("initialConsent", static_cast<int>(network_.initialConsent));
    // The range is checked before the cast, so the enum never takes a number outside 0 to 3: a 4
    // or a -1 leaves the earlier consent in place.
    if (consent >= 0 && consent <= 3) network_.initialConsent = static_cast<Sdk::ConsentStatus>(consent);
}

void MediationAd::Awake() {
    // A build without the mobile network has no instance.
    if (!engine::Application::isMobilePlatform()) {
        engine::Destroy(this);
        return;
    }
    Singleton::Awake();
    // Another copy stops here, so it neither replaces the SDK settings nor initialises the service
    // again.
    if (!IsTheInstance()) return;
    // The settings go in before InitializeService, so the service starts with them.
    Sdk::Get().Configure(network_);
    if (initializeAtAwake && !initialized) {
        InitializeService();
        initialized = true;
    }
}

void MediationAd::OnDestroy() {
    // Empty when the service was never initialised through this object, so there is nothing to
    // undo then.
    for (int id : subscriptions_) Sdk::Get().Unsubscribe(id);
    subscriptions_.clear();
    Singleton::OnDestroy();
}

void MediationAd::Init() {
    if (initialized) return;
    InitializeService();
    // Marks that the request went out, not that the service has answered.
    initialized = true;
}

void MediationAd::InitializeService() {
    engine::Log::Info(engine::Concat("Ad request: initialise with the key ", AppKey(), " and the ad types ", kAdTypes,
                                     " on ", ThreadName()));
    // Passing this as the listener is what brings the answer to OnInitializationFinished.
    Sdk::Get().Initialize(AppKey(), kAdTypes, this);
    // These four have no effect on the game; subscribing them gets their arrival written to the
    // log by the listener in Subscribe.
    Subscribe(Sdk::Callback::InterstitialShown, &MediationAd::Nothing);
    Subscribe(Sdk::Callback::InterstitialClosed, &MediationAd::Nothing);
    Subscribe(Sdk::Callback::InterstitialShowFailed, &MediationAd::Nothing);
    Subscribe(Sdk::Callback::RewardedVideoShown, &MediationAd::Nothing);
    Subscribe(Sdk::Callback::RewardedVideoShowFailed, &MediationAd::RaiseFail);
    Subscribe(Sdk::Callback::RewardedVideoFinished, &MediationAd::RaiseWatched);
    // Its listener changes interface objects, so it is handed over as the rewards are.
    Subscribe(Sdk::Callback::ConsentInfoUpdated, &MediationAd::RaiseConsentChanged);
}

// Works in two stages: the SDK runs the outer function on the thread it calls from, which only
// logs and queues; the inner one runs later from the dispatcher and calls the member.
void MediationAd::Subscribe(Sdk::Callback callback, void (MediationAd::*onMainThread)()) {
    // A Ref rather than a bare this, because the component may be destroyed between the callback
    // and its turn in the queue; the inner function tests it before the call.
    const engine::Ref<MediationAd> self(this);
    subscriptions_.push_back(Sdk::Get().Subscribe(callback, [self, callback, onMainThread](const Sdk::CallbackInfo&) {
        engine::Log::Info(engine::Concat("Ad callback: ", engine::ToString(callback), " on ", ThreadName()));
        auto* dispatcher = BrindleMark::Utils::MainThreadDispatcher::Instance();
        // Without a dispatcher the callback is dropped rather than run on the wrong thread.
        if (!dispatcher) {
            engine::Log::Error(engine::Concat("Ad callback ", engine::ToString(callback), " lost: no dispatcher"));
            return;
        }
        dispatcher->Enqueue(std::function<void()>([self, onMainThread] {
            if (MediationAd* ad = self.get()) (ad->*onMainThread)();
        }));
    }));
}

// Only logs, and leaves initialized as it is whatever the errors say. A null list is accepted.
void MediationAd::OnInitializationFinished(const std::vector<std::string>* errors) {
    engine::Log::Info(engine::Concat("Ad callback: initialisation finished on ", ThreadName()));
    if (!errors) return;
    for (const std::string& error : *errors) engine::Log::Info(error);
}

bool MediationAd::IncentivizedLoaded() const {
    return Sdk::Get().IsLoaded(Sdk::kRewardedVideo);
}

bool MediationAd::InterstitialLoaded() const {
    return Sdk::Get().IsLoaded(Sdk::kInterstitial);
}

void MediationAd::ShowInterstitial() {
    engine::Log::Info(
        engine::Concat("Ad request: show an interstitial (style ", Sdk::kShowInterstitial, ") on ", ThreadName()));
    // Show takes a style while IsLoaded takes an ad-type flag, so the two sets of constants are
    // not interchangeable. Whether an ad is loaded is not tested here.
    Sdk::Get().Show(Sdk::kShowInterstitial);
}

void MediationAd::ShowIncentivized() {
    engine::Log::Info(
        engine::Concat("Ad request: show a rewarded video (style ", Sdk::kShowRewardedVideo, ") on ", ThreadName()));
    // Returns no result to the caller: success and failure arrive later, through RaiseWatched and
    // RaiseFail.
    Sdk::Get().Show(Sdk::kShowRewardedVideo);
}

void MediationAd::ShowTestscreen() {
    Sdk::Get().ShowTestScreen();
}

int MediationAd::GetConsentStatus() const {
    return static_cast<int>(Sdk::Get().GetConsentStatus());
}

void MediationAd::RevokeConsent() {
    engine::Log::Info(engine::Concat("Ad request: revoke the consent on ", ThreadName()));
    Sdk::Get().RevokeConsent();
}

void MediationAd::RaiseWatched() {
    engine::Log::Info(engine::Concat("Ad result: the rewarded video was watched, on ", ThreadName()));
    // Raised on the registered instance, and skipped if there is none; the interface's event below
    // is raised on this object in either case.
    if (MediationAd* instance = Instance()) instance->UserWatchedRewardedVideo.Raise();
    incentivizedUserWatchedSuccessfully_.Raise();
}

void MediationAd::RaiseFail() {
    engine::Log::Info(engine::Concat("Ad result: the rewarded video failed to show, on ", ThreadName()));
    incentivizedFail_.Raise();
}

void MediationAd::RaiseConsentChanged() {
    engine::Log::Info(engine::Concat("Ad result: the consent changed, on ", ThreadName()));
    ConsentChanged.Raise();
}

HOLLOWMERE_REGISTER_COMPONENT(MediationAd)

}  // namespace Brindlemark::Ad
