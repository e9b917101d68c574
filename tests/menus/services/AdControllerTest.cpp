/*
 * Checks when ad breaks happen and what they do, using a fake network that counts what it shows. A
 * scene switch triggers a check against the real time since the last stamp; a break then runs
 * through a countdown that stops game time, unless the network wants no break screen. The
 * fixture's handlers count the controller's events, and the tests move the clock by ticking.
 * Listeners are attached after the first tick, once the components have subscribed to one another.
 */
#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "menus/services/AdBreakScreen.h"
#include "menus/services/AdController.h"
#include "menus/services/AdNetworkController.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "support/EngineFixture.h"
#include "support/FakeAdNetwork.h"

using Brindlemark::Ad::AdBreakScreen;
using BrindleMark::Ad::AdController;
using Brindlemark::Ad::AdNetworkController;

namespace {

class AdControllerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* object = engine::GameObject::Create("Ads");
        ads = object->AddComponent<AdController>();
        object->AddComponent<AdNetworkController>();
        screen = object->AddComponent<AdBreakScreen>();
        screen->countdownText = engine::GameObject::Create("Dots")->AddComponent<engine::ui::TextLabel>();
        // Bound before the first tick, so a network is in place when the components run their
        // first frame.
        network = testsupport::BindFakeAdNetwork();
        Tick();  // subscribes before its first update
        ListenToBreaks();
    }
    void ListenToBreaks() {
        ads->AdBreakStarted.Subscribe(this, &AdControllerTest::OnStarted);
        ads->AdBreakFinished.Subscribe(this, &AdControllerTest::OnFinished);
    }
    void ListenToOutcomes() {
        ads->IncentivizedUserWatchedSuccessfully.Subscribe(this, &AdControllerTest::OnWatched);
        ads->IncentivizedFail.Subscribe(this, &AdControllerTest::OnFailed);
    }
    void TearDown() override {
        // Debug build is a static setting that tests switch on. Resetting it here also works when
        // a test stops early.
        engine::Application::SetDebugBuild(false);
        EngineTest::TearDown();
    }
    void OnStarted() { ++started; }
    void OnFinished() { ++finished; }
    void OnWatched() { ++watched; }
    void OnFailed() { ++failed; }
    void SceneSwitched() { EventHandler::CallAfterSceneLoadAndDataRestoredAndSceneUnloaded(); }
    // Real seconds since start, stepped at 0.02 s (time scale 0 does not stop them).
    void TickRealSeconds(double seconds) { Tick(static_cast<int>(seconds / 0.02 + 0.5)); }

    AdController* ads = nullptr;
    AdBreakScreen* screen = nullptr;
    testsupport::FakeAdNetwork* network = nullptr;
    int started = 0, finished = 0, watched = 0, failed = 0;
};

}  // namespace

TEST_F(AdControllerTest, TheFirstCheckPassesAndTheNextOnlyMoreThan150RealSecondsLaterPausedTimeIncluded) {
    network->interstitialLoaded = true;
    network->adBreakScreen = false;  // shows at once, so each passing check is one show
    SceneSwitched();
    const float stamp = ads->TimeLastAd();
    EXPECT_NEAR(stamp, engine::Time::realtimeSinceStartup(), 1e-4f) << "the initial stamp lies far in the past";
    EXPECT_EQ(network->interstitialsShown, 1);
    engine::Time::SetTimeScale(0);  // a menu is open: real time goes on
    const struct {
        // The limit itself does not pass: 150.0 seconds is refused and 150.1 accepted. A refused
        // check leaves the stamp alone, so all three times count from the same moment.
        double after;
        bool passes;
    } cases[] = {{100, false}, {150.0, false}, {150.1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        // A single tick, just long enough to bring the real clock to the wanted time after the
        // stamp: about 100 seconds, then 50, then 0.1.
        Tick(1, stamp + c.after - engine::Time::realtimeSinceStartupAsDouble());
        const int shownBefore = network->interstitialsShown;
        SceneSwitched();
        EXPECT_EQ(ads->TimeLastAd() != stamp, c.passes);
        EXPECT_EQ(network->interstitialsShown - shownBefore, c.passes ? 1 : 0);
    }
}

TEST_F(AdControllerTest, NothingLoadedShowsNothingButADevelopmentBuildStillCountsDown) {
    const struct {
        const char* name;
        bool debugBuild;
        int breaks;
    } cases[] = {{"a release build", false, 0}, {"a development build", true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Application::SetDebugBuild(c.debugBuild);
        // Both builds run on the same fixture, so the counts start again for each.
        started = finished = 0;
        ads->ShowInterstitial();
        // Long enough for a whole countdown, which ends about 2.7 seconds after it starts.
        TickRealSeconds(3);
        EXPECT_EQ(started, c.breaks);
        EXPECT_EQ(finished, c.breaks);
        EXPECT_EQ(network->interstitialsShown, 0) << "the network shows only what is loaded";
    }
}

TEST_F(AdControllerTest, TheCountdownPausesGameTimeForThreeStepsOfRealTimeThenShowsAndRestoresTheScale) {
    network->interstitialLoaded = true;
    // A scale other than 1 makes restoring the former value distinguishable from resetting it to
    // normal speed.
    engine::Time::SetTimeScale(0.5f);
    ads->ShowInterstitial();
    EXPECT_EQ(started, 1) << "the player's input goes off at once";
    EXPECT_TRUE(screen->counting());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // A dot goes about every 0.9 seconds, and the ad follows the third step at about 2.7. Samples
    // lie close to these moments: at 0.86 there are still three dots, at 0.94 two; at 2.66 nothing
    // is shown yet, at 2.74 the ad is. The last dot stays in the text afterwards.
    const struct {
        double at;
        const char* dots;
        int shown;
    } steps[] = {{0.0, "...", 0}, {0.86, "...", 0}, {0.94, "..", 0}, {1.84, ".", 0}, {2.66, ".", 0}, {2.74, ".", 1}};
    double now = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.at);
        // Ticks only the difference to the step before: from 0.86 to 0.94 is 0.08 seconds, or four
        // ticks of 0.02.
        TickRealSeconds(step.at - now);
        now = step.at;
        EXPECT_EQ(screen->countdownText->text(), step.dots);
        EXPECT_EQ(network->interstitialsShown, step.shown);
    }
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(screen->counting());
    EXPECT_EQ(engine::Time::timeScale(), 0.5f) << "the time scale as before the countdown";
}

TEST_F(AdControllerTest, ARewardedVideoIsShownOnlyWhenLoadedAndTheNetworksOutcomesAreRelayed) {
    ads->ShowIncentivized();
    EXPECT_EQ(network->videosShown, 0) << "nothing loaded: nothing shown, no outcome";
    network->incentivizedLoaded = true;
    EXPECT_TRUE(ads->IncentivizedLoaded());
    ads->ShowIncentivized();
    EXPECT_EQ(network->videosShown, 1);
    ListenToOutcomes();
    // The test raises each outcome on the network by hand, and each must move its own counter and
    // leave the other as it was.
    network->watched.Raise();
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(failed, 0);
    network->failed.Raise();
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(failed, 1);
}

TEST_F(AdControllerTest, WithoutANetworkNothingIsLoadedAndNoBreakStarts) {
    // Discards the objects that SetUp made, along with the bound network. The screen and network
    // members are stale from here on, and ads is assigned anew.
    engine::Engine::Reset();
    engine::GameObject* object = engine::GameObject::Create("Ads");
    ads = object->AddComponent<AdController>();
    object->AddComponent<AdNetworkController>();
    object->AddComponent<AdBreakScreen>();
    Tick();
    // The new controller has its own events, so the counters have to be attached again.
    ListenToBreaks();
    // A development build counts down even with nothing loaded, so a missing break here can only
    // come from the missing network.
    engine::Application::SetDebugBuild(true);
    started = 0;
    SceneSwitched();
    TickRealSeconds(3);
    EXPECT_FALSE(ads->adNetworkController->bound());
    EXPECT_FALSE(ads->IncentivizedLoaded());
    EXPECT_EQ(started, 0);
    // The stamp starts far in the past, so a value above -1 shows that the scene switch did pass
    // the check.
    EXPECT_GT(ads->TimeLastAd(), -1.0f) << "the check only renews its stamp";
}
