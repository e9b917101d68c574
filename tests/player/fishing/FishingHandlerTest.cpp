/*
 * Follows a fishing attempt from the opened menu to its ending: the throw, landing in water or on
 * grass, interruptions, energy and the interface around it. Tests move the scene by frames and
 * report the rod tip themselves, in place of the animation. Subscribers on the global events
 * record starts, mode changes and energy in file-level variables, which SetUp clears before each
 * test. The mode changes matter most, since a return to the default mode marks the end of an
 * attempt.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/events/EventHandler.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/fishing/FishingHandler.h"
#include "tests/player/fishing/FishingFixture.h"

namespace {

// The event callbacks are plain functions without a fixture to write to, so their results are kept
// at file level.
int started = 0;
std::vector<GameMode> modes;
int32_t energyReported = 0;
void OnStarted() {
    ++started;
}
void OnMode(GameMode mode) {
    modes.push_back(mode);
}
void OnEnergy(int32_t amount) {
    energyReported += amount;
}
// Raises a death from inside the movement event that announces the failure, so the second
// interruption arrives while the first is still being handled.
void InterruptDuringTheEnding(const MovementInfo& info) {
    if (info.fishingFail) EventHandler::CallPlayerDead();
}

class FishingHandlerTest : public fishingtest::FishingSceneTest {
protected:
    void SetUp() override {
        FishingSceneTest::SetUp();
        started = 0;
        modes.clear();
        energyReported = 0;
        EventHandler::FishingStarted.Subscribe(&OnStarted);
        EventHandler::OnGameModeChanged.Subscribe(&OnMode);
        EventHandler::ToolConsumedEnergy.Subscribe(&OnEnergy);
    }
    // The events outlive a test, so the callbacks are removed here, before the base takes the
    // scene down; otherwise a later test would subscribe them a second time and count double.
    void TearDown() override {
        EventHandler::FishingStarted.Unsubscribe(&OnStarted);
        EventHandler::OnGameModeChanged.Unsubscribe(&OnMode);
        EventHandler::ToolConsumedEnergy.Unsubscribe(&OnEnergy);
        FishingSceneTest::TearDown();
    }
    // Holds the reel for `frames`, releases it and lets the rod tip report `tip` once.
    void Throw(int frames, engine::Vector2 tip = {0.5f, 0}) {
        Tick(frames);
        Release();
        // This frame lets the cast see the release before the rod tip arrives. The opposite order
        // has its own test below.
        Tick();
        handler->EnableLine(true, tip);
    }
    // Counts the returns to the default mode instead of looking at the current mode, so an attempt
    // that ended twice shows up as 2.
    int Defaults() const {
        int n = 0;
        for (GameMode m : modes) n += m == GameMode::Default ? 1 : 0;
        return n;
    }
    GameMode Mode() const { return player->GetInputCategories()->CurrentGameMode(); }
};

TEST_F(FishingHandlerTest, ABobLandingInWaterStartsFishingAndTheAttemptGoesOn) {
    // Covers x from 0.5 to 3.5, wide enough for a throw of middling power to the right to come
    // down inside it.
    Pond({2, 0}, 3);
    Open(Direction::Right);
    EXPECT_FALSE(hotbar->activeSelf());
    Throw(10);
    FishingBob* bob = handler->Bob();
    ASSERT_NE(bob, nullptr);
    // The dial swings with frame time, so the power is checked within a margin and the speed below
    // is compared with the power actually reached.
    EXPECT_NEAR(cast->Power(), 0.42f, 0.03f);
    // Sideways: the throw's speed and the lift.
    EXPECT_NEAR(bob->Body()->velocity().x, cast->Power() * 4, 1e-3f);
    EXPECT_NEAR(bob->Body()->velocity().y, 0.5f, 1e-3f);
    Tick(30);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(bob->InWater());
    EXPECT_TRUE(bob->Body()->isKinematic());
    EXPECT_FALSE(cast->Show());
    // The same bob stays in use after landing: the cast is over, but the attempt continues in
    // fishing mode with the hotbar still hidden.
    EXPECT_EQ(handler->Bob(), bob);
    EXPECT_EQ(Mode(), GameMode::Fishing);
    EXPECT_FALSE(hotbar->activeSelf());
}

TEST_F(FishingHandlerTest, ReleasingBeforeAnySwingDropsTheBobAndFailsOverGrass) {
    // Lies far out of reach, so a bob dropped half a unit ahead of the player comes down on dry
    // ground.
    Pond({10, 0}, 1);
    Open(Direction::Right, false);
    EXPECT_FLOAT_EQ(cast->Power(), 0);
    handler->EnableLine(true, {0.5f, 0});
    ASSERT_NE(handler->Bob(), nullptr);
    const int32_t energy = stats->CurrentEnergy();
    Tick(2);  // speed 0.5 only: the flight ends at the next physics step
    EXPECT_EQ(started, 0);
    EXPECT_EQ(handler->Bob(), nullptr);
    EXPECT_EQ(Mode(), GameMode::Default);
    EXPECT_TRUE(hotbar->activeSelf());
    EXPECT_FALSE(tips->activeSelf());
    EXPECT_EQ(stats->CurrentEnergy(), energy);
    EXPECT_EQ(energyReported, 0);
}

TEST_F(FishingHandlerTest, ReleasingBeforeAnySwingAtTheWatersEdgeStartsFishing) {
    // Covers x from 0.2 to 0.8, so a bob dropped at 0.5 is over water without any throwing power.
    Pond({0.5f, 0}, 0.6f);
    Open(Direction::Right, false);
    handler->EnableLine(true, {0.5f, 0});
    Tick(2);
    EXPECT_EQ(started, 1);
    ASSERT_NE(handler->Bob(), nullptr);
    EXPECT_TRUE(handler->Bob()->InWater());
}

TEST_F(FishingHandlerTest, ARodTipReportedBeforeTheReleaseThrowsAtTheRelease) {
    Pond({2, 0}, 3);
    Open(Direction::Right);
    handler->EnableLine(true, {0.5f, 0});
    // The dial is still running, so the tip is only remembered; the bob appears in the frame that
    // sees the release.
    EXPECT_EQ(handler->Bob(), nullptr);
    Tick(9);
    Release();
    Tick();
    ASSERT_NE(handler->Bob(), nullptr);
    EXPECT_GT(cast->Power(), 0.3f);
    EXPECT_NEAR(handler->Bob()->Body()->velocity().x, cast->Power() * 4, 1e-3f);
    EXPECT_TRUE(cast->Show());
}

// Each case interrupts while the dial still runs and no bob exists. The handler then throws a bob
// and destroys it at once, so the rumble is the trace left to check.
TEST_F(FishingHandlerTest, EveryInterruptionBeforeTheThrowMakesThrowsAndDestroysABob) {
    const struct {
        const char* name;
        void (*raise)(fishingtest::FishingSceneTest&);
    } cases[] = {
        {"interrupt button",
         [](fishingtest::FishingSceneTest&) { engine::InputMapper::Get().SetButton("InterruptFishing", true); }},
        {"forced sleep", [](fishingtest::FishingSceneTest&) { EventHandler::CallPlayerForcedToSleep(); }},
        {"death", [](fishingtest::FishingSceneTest&) { EventHandler::CallPlayerDead(); }},
    };
    for (const auto& c : cases) {
        modes.clear();
        Open(Direction::Up);
        // Taken after opening, so a larger count below can only come from the interruption. The
        // assertion on it also guards the call to back() against an empty list.
        const size_t rumbles = Rumbles().size();
        c.raise(*this);
        // The button is read during a frame, whereas the two events are raised directly; one Tick
        // serves all three cases.
        Tick();
        // Left pressed, the button would also interrupt the next case as soon as it opened.
        engine::InputMapper::Get().SetButton("InterruptFishing", false);
        EXPECT_EQ(handler->Bob(), nullptr) << c.name;
        EXPECT_FALSE(handler->FishingEnabled()) << c.name;
        // The throw's rumble: the bob was thrown before it was destroyed.
        ASSERT_GT(Rumbles().size(), rumbles) << c.name;
        EXPECT_FLOAT_EQ(Rumbles().back().level, 0.1f) << c.name;
        EXPECT_EQ(Defaults(), 1) << c.name;
        EXPECT_TRUE(hotbar->activeSelf()) << c.name;
        // Closing the interface lets the next Open activate it afresh.
        ui->SetActive(false);
        Tick();
    }
}

TEST_F(FishingHandlerTest, AnInterruptionDuringTheEndingIsIgnored) {
    EventHandler::MovementEvent.Subscribe(&InterruptDuringTheEnding);
    Open();
    // The interruption fails the attempt, the movement event calls the subscriber above, and its
    // death event reaches the handler again. A single return to the default mode shows that the
    // nested call did nothing, and the ending flag must be down again afterwards.
    handler->FishingInterruption();
    EventHandler::MovementEvent.Unsubscribe(&InterruptDuringTheEnding);
    EXPECT_EQ(Defaults(), 1);
    EXPECT_FALSE(handler->FishEndingProcessStarted());
}

TEST_F(FishingHandlerTest, OnlyASuccessTakesTheCatchsEnergy) {
    Open();
    const int32_t energy = stats->CurrentEnergy();
    // Both outcomes are finalised directly, without a catch, so the energy change comes from the
    // success flag alone: none for false, 1 for true, with the event reporting the same amount.
    handler->FinalizeFishing(false);
    EXPECT_EQ(stats->CurrentEnergy(), energy);
    EXPECT_EQ(energyReported, 0);
    handler->FinalizeFishing(true);
    EXPECT_EQ(stats->CurrentEnergy(), energy - 1);
    EXPECT_EQ(energyReported, 1);
}

TEST_F(FishingHandlerTest, HintsShowOnlyForABeginnerAndTheHotbarReturnsAtTheEnd) {
    const struct {
        int level;
        bool hints;
    } cases[] = {{0, true}, {1, false}, {3, false}};
    for (const auto& c : cases) {
        // Set before opening, because the hints are already checked right after Open. Level 0
        // shows them and level 1 no longer does.
        SetFishingLevel(c.level);
        Open();
        EXPECT_EQ(tips->activeSelf(), c.hints) << "level " << c.level;
        EXPECT_FALSE(hotbar->activeSelf()) << "level " << c.level;
        handler->FishingInterruption();
        EXPECT_FALSE(tips->activeSelf()) << "level " << c.level;
        EXPECT_TRUE(hotbar->activeSelf()) << "level " << c.level;
        ui->SetActive(false);
        Tick();
    }
}

}  // namespace
