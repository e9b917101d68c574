/*
 * Checks that the ad service's callbacks, which arrive on other threads, reach game code only on
 * the main thread when the dispatcher drains its queue. The fixture builds the ad object from a
 * JSON template, subscribes to four of its events and records what was heard and on which thread.
 * Tests then fire callbacks directly or show a video, confirm that nothing has been heard yet, and
 * Tick once to drain. The dispatcher and the mobile platform flag must be in place before the ad
 * object is instantiated.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/utils/MainThreadDispatcher.h"
#include "menus/services/AdNetworkController.h"
#include "menus/services/MediationAd.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/ObjectBuilder.h"
#include "support/DataFolder.h"
#include "support/EngineFixture.h"

using Brindlemark::Ad::AdNetworkController;
using Brindlemark::Ad::MediationAd;
using BrindleMark::Utils::MainThreadDispatcher;
using engine::AdMediationSdk;
using Callback = AdMediationSdk::Callback;

namespace {

class MediationAdTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testsupport::FreshDataFolder("mediation");
        engine::Application::SetMobilePlatform(true);
        engine::GameObject::Create("Dispatcher")->AddComponent<MainThreadDispatcher>();
        engine::Content::RegisterTemplate("Network", R"({"name": "Network", "components": [
            {"type": "MediationAd", "androidAppKey": "key-android", "iosAppKey": "key-ios",
             "initializeAtAwake": true, "network": {"rewardedVideoOutcome": "Finished", "rewardAmount": 5}}]})");
        // Capturing starts before Instantiate because initializeAtAwake makes the ad object
        // initialise inside that call. The lines are copied to a member since the capture ends
        // with SetUp.
        engine::LogCapture log;
        ad = engine::Instantiate("Network")->GetComponent<MediationAd>();
        initLines = log.Lines();
        Tick();
        // Subscribing comes after the first Tick, so anything raised during start-up is not in the
        // recorded events.
        ad->UserWatchedRewardedVideo.Subscribe(this, &MediationAdTest::OnUserWatched);
        ad->IncentivizedUserWatchedSuccessfully().Subscribe(this, &MediationAdTest::OnWatched);
        ad->IncentivizedFail().Subscribe(this, &MediationAdTest::OnFailed);
        ad->ConsentChanged.Subscribe(this, &MediationAdTest::OnConsent);
    }
    void TearDown() override {
        // The platform flag is static and would otherwise carry over into the next test.
        engine::Application::SetMobilePlatform(false);
        engine::PersistentData::SetFolder({});
        EngineTest::TearDown();
    }
    // Entries at the same index in both vectors belong to the same event. Neither vector is
    // locked, so the handlers rely on being called on the main thread.
    void Heard(const char* what) {
        events.push_back(what);
        threads.push_back(std::this_thread::get_id());
    }
    void OnUserWatched() { Heard("UserWatchedRewardedVideo"); }
    void OnWatched() { Heard("IncentivizedUserWatchedSuccessfully"); }
    void OnFailed() { Heard("IncentivizedFail"); }
    void OnConsent() { Heard("ConsentChanged"); }
    // Joining means Fire has returned before the test goes on, so successive calls queue their
    // results in call order even though each uses a new thread.
    static void FireFromAnotherThread(Callback callback) {
        std::thread other([callback] { AdMediationSdk::Get().Fire(callback); });
        other.join();
    }

    MediationAd* ad = nullptr;
    std::vector<engine::LogLine> initLines;
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;
};

}  // namespace

TEST_F(MediationAdTest, ItInitialisesOnceAtCreationWithTheAndroidKeyAndBothAdTypes) {
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(ad->initialized);
    EXPECT_EQ(ad->AppKey(), "key-android");
    // Stops the test before the two indexed reads below if fewer lines were captured.
    ASSERT_GE(initLines.size(), 2u);
    EXPECT_EQ(initLines[0].text,
              "Ad request: initialise with the key key-android and the ad types 5 on the main thread");
    EXPECT_EQ(initLines[1].text, "Ad callback: initialisation finished on the ad thread");
    EXPECT_TRUE(ad->IncentivizedLoaded());
    EXPECT_TRUE(ad->InterstitialLoaded());
    engine::LogCapture log;
    engine::GameObject::Create("Front")->AddComponent<AdNetworkController>();
    Tick();
    EXPECT_FALSE(log.Contains("Ad request: initialise")) << "the controller's Init does not initialise again";
    // A second listener would make one finished video count twice, so the controller must not have
    // added its own.
    EXPECT_EQ(AdMediationSdk::Get().ListenerCount(Callback::RewardedVideoFinished), 1u);
}

// Four callbacks lead to four events, but not one each: a finished video raises two, a failed show
// one, a shown interstitial none and the consent update one.
TEST_F(MediationAdTest, CallBacksFromAnotherThreadRunGameCodeOnTheMainThreadInTheNextDrainInOrder) {
    FireFromAnotherThread(Callback::RewardedVideoFinished);
    FireFromAnotherThread(Callback::RewardedVideoShowFailed);
    FireFromAnotherThread(Callback::InterstitialShown);
    FireFromAnotherThread(Callback::ConsentInfoUpdated);
    EXPECT_TRUE(events.empty()) << "never inside the call back";
    Tick();
    EXPECT_EQ(events, (std::vector<std::string>{"UserWatchedRewardedVideo", "IncentivizedUserWatchedSuccessfully",
                                                "IncentivizedFail", "ConsentChanged"}));
    for (const std::thread::id& thread : threads) EXPECT_EQ(thread, std::this_thread::get_id());
    // Further drains must find the queue empty; an action left in it would raise its event again.
    Tick(3);
    EXPECT_EQ(events.size(), 4u) << "each once";
}

TEST_F(MediationAdTest, AVideoShownOnTheServiceReachesTheGameOnceInTheNextDrainAsConfigured) {
    const struct {
        const char* name;
        AdMediationSdk::Outcome outcome;
        std::vector<std::string> events;
    } cases[] = {
        {"watched",
         AdMediationSdk::Outcome::Finished,
         {"UserWatchedRewardedVideo", "IncentivizedUserWatchedSuccessfully"}},
        {"failed", AdMediationSdk::Outcome::Failed, {"IncentivizedFail"}},
        {"closed early", AdMediationSdk::Outcome::Closed, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // Works on a copy of the current settings, so only the outcome changes and the rest stays
        // as configured.
        AdMediationSdk::Settings settings = AdMediationSdk::Get().settings();
        settings.rewardedVideoOutcome = c.outcome;
        AdMediationSdk::Get().Configure(settings);
        // Returns only after the ad thread has called back, so the outcome is already queued and a
        // single Tick delivers it.
        ad->ShowIncentivized();
        EXPECT_TRUE(events.empty());
        Tick();
        EXPECT_EQ(events, c.events);
    }
}

// ShowIncentivized blocks the main thread while the ad thread queues its result. The dispatcher
// therefore must not hold its queue lock while running an action, or both threads would wait for
// each other. It must also pick up work added during the drain: "shown" is recorded first, then
// the two events, all in one Tick.
TEST_F(MediationAdTest, ADrainedActionThatShowsAVideoReturnsAndItsOutcomeRunsInTheSameDrain) {
    MainThreadDispatcher::Instance()->Enqueue(std::function<void()>([this] {
        ad->ShowIncentivized();  // waits until the ad thread has called back and queued its result
        events.push_back("shown");
    }));
    Tick();
    EXPECT_EQ(events,
              (std::vector<std::string>{"shown", "UserWatchedRewardedVideo", "IncentivizedUserWatchedSuccessfully"}));
}

TEST_F(MediationAdTest, RevokingTheConsentChangesItsStatusAndRaisesTheEventOnTheMainThread) {
    EXPECT_EQ(ad->GetConsentStatus(), 3);
    ad->RevokeConsent();
    // The status changes at once, while the event waits for the drain.
    EXPECT_EQ(ad->GetConsentStatus(), 1);
    EXPECT_TRUE(events.empty());
    Tick();
    EXPECT_EQ(events, std::vector<std::string>{"ConsentChanged"});
    EXPECT_EQ(threads[0], std::this_thread::get_id());
}

TEST_F(MediationAdTest, ElsewhereThanOnPhonesThereIsNoInstanceAndTheControllerStaysUnbound) {
    // SetUp has already built a phone instance, so the engine is reset and the flag cleared before
    // instantiating again. The object itself is still created; only the shared instance stays
    // null.
    engine::Engine::Reset();
    engine::Application::SetMobilePlatform(false);
    ASSERT_NE(engine::Instantiate("Network"), nullptr);
    auto* controller = engine::GameObject::Create("Front")->AddComponent<AdNetworkController>();
    Tick();
    EXPECT_EQ(MediationAd::Instance(), nullptr);
    EXPECT_FALSE(controller->bound());
    EXPECT_FALSE(controller->IncentivizedLoaded());
    EXPECT_FALSE(controller->InterstitialLoaded());
}
