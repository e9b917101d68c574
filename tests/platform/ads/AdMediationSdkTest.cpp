/*
 * Checks the simulated ad service: start-up, showing ads, consent and call backs. SetUp gives each
 * test a fresh data folder and subscribes to each kind of call back, noting the kind, the thread
 * and the reward. Initialize, Show and RevokeConsent make their call backs on a service thread but
 * return after those are done, so a test can read its notes straight after the call. Engine::Reset
 * stands in for a restart: it drops listeners and in-memory state, while the stored consent stays
 * in the folder.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "platform/ads/AdMediationSdk.h"
#include "platform/engine/Log.h"
#include "support/DataFolder.h"
#include "support/EngineFixture.h"

using engine::AdMediationSdk;
using Callback = AdMediationSdk::Callback;

namespace {

struct Listener : AdMediationSdk::InitializationListener {
    std::vector<std::vector<std::string>> finished;  // one entry per call; empty for no errors
    std::thread::id thread;
    void OnInitializationFinished(const std::vector<std::string>* errors) override {
        // Null means success and is stored as an empty list, so a table row can compare both
        // results in the same way.
        finished.push_back(errors ? *errors : std::vector<std::string>{});
        thread = std::this_thread::get_id();
    }
};

class AdMediationSdkTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testsupport::FreshDataFolder("ads");
        // Casts the numbers 0 to kCallbackCount - 1 to the enum, which relies on its values being
        // contiguous from zero.
        for (int i = 0; i < AdMediationSdk::kCallbackCount; ++i) {
            const auto callback = static_cast<Callback>(i);
            sdk().Subscribe(callback, [this, callback](const AdMediationSdk::CallbackInfo& info) {
                // Call backs arrive on threads other than the test's, so additions to the list are
                // guarded.
                std::lock_guard lock(mutex);
                heard.push_back({callback, std::this_thread::get_id(), info.rewardAmount});
            });
        }
    }
    void TearDown() override {
        engine::PersistentData::SetFolder({});
        EngineTest::TearDown();
    }
    static AdMediationSdk& sdk() { return AdMediationSdk::Get(); }

    struct Heard {
        Callback callback;
        std::thread::id thread;
        int reward;
    };
    // Reads the list without the lock. That holds as long as it is called after the service call
    // has returned, when no call back is still running.
    std::vector<Callback> Callbacks() const {
        std::vector<Callback> out;
        for (const Heard& h : heard) out.push_back(h.callback);
        return out;
    }
    std::mutex mutex;
    std::vector<Heard> heard;
};

}  // namespace

TEST_F(AdMediationSdkTest, InitialisationReportsOnTheServiceThreadWithItsErrorsAndOnlyOnce) {
    const struct {
        const char* name;
        std::string key;
        // Mask 5 has two bits set and loads both ad types; mask 2 matches neither, which is
        // reported as an error.
        int mask;
        std::vector<std::string> errors;
        bool loaded;
    } cases[] = {
        {"a key and both types", "key-1", 5, {}, true},
        {"an empty key", "", 5, {"The app key is empty"}, false},
        {"no ad type", "key-1", 2, {"No ad type was asked for"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tick();
        // Without the reset the second row would get the "already initialised" error from the
        // first. It also drops the listeners from SetUp, so this test relies on its own.
        engine::Engine::Reset();  // a fresh start-up
        Listener listener;
        sdk().Initialize(c.key, c.mask, &listener);
        ASSERT_EQ(listener.finished.size(), 1u) << "the request returns once the service called back";
        EXPECT_EQ(listener.finished[0], c.errors);
        EXPECT_NE(listener.thread, std::this_thread::get_id());
        EXPECT_EQ(sdk().IsLoaded(AdMediationSdk::kInterstitial), c.loaded);
        EXPECT_EQ(sdk().IsLoaded(AdMediationSdk::kRewardedVideo), c.loaded);
        // The repeat is refused even in the rows whose first attempt failed: one attempt per run
        // is what counts, not one success.
        sdk().Initialize("key-2", 5, &listener);
        ASSERT_EQ(listener.finished.size(), 2u);
        EXPECT_EQ(listener.finished[1], std::vector<std::string>{"The ad service is already initialised"});
    }
}

TEST_F(AdMediationSdkTest, ShowsEndAsConfiguredAndCallBackOnTheServiceThreadInOrder) {
    using Outcome = AdMediationSdk::Outcome;
    const struct {
        const char* name;
        // Style 1 asks for an interstitial and 32 for a rewarded video; these are not the bits of
        // the mask given to Initialize.
        int style;
        bool loaded;
        Outcome outcome;
        bool shown;
        std::vector<Callback> callbacks;
    } cases[] = {
        {"an interstitial",
         1,
         true,
         Outcome::Finished,
         true,
         {Callback::InterstitialShown, Callback::InterstitialClosed}},
        {"no interstitial loaded", 1, false, Outcome::Finished, false, {Callback::InterstitialShowFailed}},
        {"a video watched",
         32,
         true,
         Outcome::Finished,
         true,
         {Callback::RewardedVideoShown, Callback::RewardedVideoFinished}},
        {"a video closed early", 32, true, Outcome::Closed, true, {Callback::RewardedVideoShown}},
        {"a video failing", 32, true, Outcome::Failed, false, {Callback::RewardedVideoShowFailed}},
        {"no video loaded", 32, false, Outcome::Finished, false, {Callback::RewardedVideoShowFailed}},
    };
    sdk().Initialize("key", 5, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The list gathers across rows, so it is emptied to compare one show at a time.
        heard.clear();
        AdMediationSdk::Settings settings;
        // Both ad types get the same settings; the row's style alone decides which is shown.
        settings.interstitialLoaded = settings.rewardedVideoLoaded = c.loaded;
        settings.interstitialOutcome = settings.rewardedVideoOutcome = c.outcome;
        settings.rewardAmount = 7;
        sdk().Configure(settings);
        // A video closed early still counts as shown and returns true, but sends no finished call
        // back and so grants no reward. A failing one returns false.
        EXPECT_EQ(sdk().Show(c.style), c.shown);
        EXPECT_EQ(Callbacks(), c.callbacks) << "every call back was made before Show returned";
        for (const Heard& h : heard) {
            EXPECT_NE(h.thread, std::this_thread::get_id());
            if (h.callback == Callback::RewardedVideoFinished) {
                // The amount configured above, 7, must arrive unchanged with the finished call
                // back.
                EXPECT_EQ(h.reward, 7);
            }
        }
    }
}

TEST_F(AdMediationSdkTest, ARevokedConsentIsReportedAndOutlivesARestart) {
    EXPECT_EQ(sdk().GetConsentStatus(), AdMediationSdk::ConsentStatus::Obtained) << "the authored status";
    sdk().RevokeConsent();
    EXPECT_EQ(Callbacks(), std::vector<Callback>{Callback::ConsentInfoUpdated});
    EXPECT_NE(heard[0].thread, std::this_thread::get_id());
    EXPECT_EQ(sdk().GetConsentStatus(), AdMediationSdk::ConsentStatus::Required);

    engine::Engine::Reset();  // the next start-up reads the folder
    EXPECT_EQ(sdk().ListenerCount(Callback::ConsentInfoUpdated), 0u) << "a new run starts without listeners";
    // Required comes from the stored file, since the authored status would have been Obtained.
    EXPECT_EQ(sdk().GetConsentStatus(), AdMediationSdk::ConsentStatus::Required);

    engine::PersistentData::WriteAtomically(std::string(AdMediationSdk::kConsentFile), "nine");
    engine::Engine::Reset();
    // The capture starts after the reset, so the error it finds is logged when the status is asked
    // for. An unreadable value falls back to the authored status.
    engine::LogCapture log;
    EXPECT_EQ(sdk().GetConsentStatus(), AdMediationSdk::ConsentStatus::Obtained);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The stored ad consent \"nine\" is not a status"));
}

TEST_F(AdMediationSdkTest, ACallBackFiredFromAnotherThreadReachesItsListenersThereAndLoadedFlagsCanBeSet) {
    sdk().Initialize("key", 5, nullptr);
    sdk().SetLoaded(AdMediationSdk::kRewardedVideo, false);
    EXPECT_FALSE(sdk().IsLoaded(AdMediationSdk::kRewardedVideo));
    EXPECT_TRUE(sdk().IsLoaded(AdMediationSdk::kInterstitial));
    std::thread::id firedOn;
    std::thread other([&] {
        // Written on the other thread and read after join, which orders the two accesses.
        firedOn = std::this_thread::get_id();
        sdk().Fire(Callback::RewardedVideoFinished, {3, "Coins"});
    });
    other.join();
    // Exactly one: neither Initialize nor SetLoaded sent a call back that the listeners heard.
    ASSERT_EQ(heard.size(), 1u);
    // Fire runs the listeners on the calling thread and does not pass them to the service thread.
    EXPECT_EQ(heard[0].thread, firedOn);
    EXPECT_EQ(heard[0].reward, 3);
}
