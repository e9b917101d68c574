/*
 * Checks when the game asks for a store review: on opening the main menu, after 200 seconds of
 * real time, half a second later, once a run, and only while fewer than three flows have been
 * completed. Tests raise the mode event and move time forward with Tick, then read the counters of
 * the scripted review service. The number of completed flows is kept in the preferences, while the
 * flag for having asked belongs to the component.
 */
#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "menus/services/NativeRatingController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/review/StoreReviewApi.h"
#include "platform/storage/PreferencesStore.h"
#include "support/DataFolder.h"
#include "support/EngineFixture.h"

using BrindleMark::Ad::NativeRatingController;
using engine::review::ErrorCode;
using engine::review::StoreReviewApi;

namespace {

class NativeRatingControllerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testsupport::FreshDataFolder("review");
    }
    void TearDown() override {
        // The preferences store is a singleton, so its content is dropped before the data folder
        // is taken away and cannot reach the next test.
        engine::PreferencesStore::Instance().Unload();
        engine::PersistentData::SetFolder({});
        EngineTest::TearDown();
    }
    NativeRatingController* Make(int reviewsBefore) {
        // The count has to be stored before the component exists, because it decides from it
        // whether to subscribe. With 0 nothing is written.
        if (reviewsBefore > 0) NativeRatingController::SetReviewShownTimes(reviewsBefore);
        auto* rating = engine::GameObject::Create("Rating")->AddComponent<NativeRatingController>();
        Tick();
        return rating;
    }
    // Steps frames of 0.02 s until the real time since start-up reaches the given second.
    void TickToRealSecond(double second) {
        const double left = second - engine::Time::realtimeSinceStartupAsDouble();
        // Covers the whole gap with one long frame, for example about 199 s at once; if the second
        // has already passed, no frame is run.
        if (left > 0) Tick(1, left);
    }
    static void OpenMenu(GameMode mode = GameMode::MainMenu) { EventHandler::CallGameModeChanged(mode); }
};

}  // namespace

TEST_F(NativeRatingControllerTest, TheMenuAsksOnlyAfter200SecondsHalfASecondLaterAndOnceARun) {
    NativeRatingController* rating = Make(0);
    TickToRealSecond(199);
    OpenMenu();
    // 40 frames are 0.8 s, beyond the half-second delay but still before second 200, so neither
    // the opening nor the delayed moment is late enough.
    Tick(40);
    EXPECT_EQ(StoreReviewApi::requestsMade(), 0);
    TickToRealSecond(201);
    for (GameMode other : {GameMode::Default, GameMode::MenuShop, GameMode::MenuStorage, GameMode::Fishing}) {
        OpenMenu(other);
        Tick(30);
    }
    EXPECT_EQ(StoreReviewApi::requestsMade(), 0) << "only the in-game menu asks";
    engine::LogCapture log;
    OpenMenu();
    Tick(23);
    EXPECT_EQ(StoreReviewApi::requestsMade(), 0) << "0.46 s later";
    Tick(3);
    EXPECT_EQ(StoreReviewApi::requestsMade(), 1) << "0.52 s later";
    EXPECT_TRUE(rating->thisSessionAskedForReview) << "set when the request is out";
    Tick(3);
    EXPECT_TRUE(log.Contains("In-app review completed successfully."));
    EXPECT_EQ(NativeRatingController::ReviewShownTimes(), 1);
    // One completed flow is still under the limit of three, so it is the session flag that
    // prevents a second request.
    OpenMenu();
    Tick(40);
    EXPECT_EQ(StoreReviewApi::requestsMade(), 1) << "once a run";
}

// The two limits differ by one: with 2 completed flows the component listens and asks, with 3 it
// still listens but does not ask, and with 4 it does not subscribe at all.
TEST_F(NativeRatingControllerTest, ThreeCompletedFlowsStopTheAskingAndFourStopTheListening) {
    const struct {
        int before;
        bool subscribed;
    } cases[] = {{2, true}, {3, true}, {4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        engine::Engine::Reset();
        NativeRatingController* rating = Make(c.before);
        EXPECT_EQ(rating->subscribed(), c.subscribed);
        TickToRealSecond(201);
        OpenMenu();
        Tick(30);
        EXPECT_EQ(StoreReviewApi::requestsMade(), c.before < 3 ? 1 : 0);
    }
}

// The first scripted step answers the request and the second the launch, so a failed request means
// 0 launches and a failed launch means 1. The stored count stays at 1 in both cases.
TEST_F(NativeRatingControllerTest, AFailedStepIsLoggedByNameUsesTheRunsChanceAndLeavesTheCount) {
    const struct {
        const char* name;
        std::vector<engine::review::ScriptedStep> script;
        const char* error;
        int launches;
    } cases[] = {
        {"the request", {{ErrorCode::PlayStoreNotFound, 2}}, "Error requesting review flow: PlayStoreNotFound", 0},
        {"the launch",
         {{ErrorCode::NoError, 1}, {ErrorCode::InternalError, 3}},
         "Error launching review flow: InternalError",
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Reset();
        NativeRatingController* rating = Make(1);
        // Set after the reset and before the menu opens, so the request made half a second later
        // meets these steps.
        StoreReviewApi::Script(c.script);
        TickToRealSecond(201);
        engine::LogCapture log;
        OpenMenu();
        Tick(40);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
        EXPECT_FALSE(log.Contains("In-app review completed successfully."));
        EXPECT_EQ(StoreReviewApi::launchesMade(), c.launches);
        EXPECT_EQ(NativeRatingController::ReviewShownTimes(), 1);
        EXPECT_TRUE(rating->thisSessionAskedForReview);
        // With the count still at 1, only the flag set by the failed attempt can stop this opening
        // from asking again.
        OpenMenu();
        Tick(40);
        EXPECT_EQ(StoreReviewApi::requestsMade(), 1);
    }
}
