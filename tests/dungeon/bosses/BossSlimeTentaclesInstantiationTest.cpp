/*
 * Drives the slime boss's tentacle pool through its two spawn timers, its active and tired phases,
 * contact damage and reuse. A test fills in the settings, Fight builds the boss and decides the
 * attack, and time then passes in steps of 0.02 s, so 50 steps make a second. RiseAt goes round
 * the timers and puts a hurting tentacle at a chosen spot. Results are read from the number of
 * tentacles out and from the player's health.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "dungeon/bosses/BossSlimeTentacle.h"
#include "platform/engine/GameObject.h"
#include "tests/dungeon/bosses/SlimeBossFixture.h"

namespace {

using BrindleMark::NPC::Enemies::BossSlimeTentacle;
using slimebosstest::SlimeBossTest;

class TentaclesTest : public SlimeBossTest {
protected:
    // The fight decided with the player standing at `at` (inside the zone unless told).
    void Fight(const Tentacles& t, engine::Vector3 at = {20, 17, 0}) {
        MakeBoss(t);
        // Decide moves the player to (20, 17) and lets 3 s pass before it raises the decision, so
        // the wanted position has to be set after it; set before, it would be overwritten.
        Decide("BossAttack");
        PlayerAt(at);
    }
    // The first tentacle out, risen: its hurting area on.
    BossSlimeTentacle* RiseAt(engine::Vector3 at) {
        tentacles->SpawnTentacle(at);
        for (const auto& tentacle : tentacles->Tentacles()) {
            // Matched by exact position, so the spot has to be free of another tentacle already
            // out, which would be returned instead if it came earlier in the pool.
            if (!tentacle || !tentacle->activeInHierarchy() || tentacle->transform().position() != at) continue;
            auto* body = tentacle->GetComponent<BossSlimeTentacle>();
            body->TentacleAppeared();
            return body;
        }
        return nullptr;
    }
};

TEST_F(TentaclesTest, ThePoolIsMadeAtStartUpAndNothingRisesBeforeTheFight) {
    Tentacles t;
    t.atPlayer = 0.1f;
    t.atRandom = 0.1f;
    MakeBoss(t);
    PlayerAt({20, 17, 0});
    Tick(300);
    EXPECT_EQ(tentacles->Tentacles().size(), 3u);
    EXPECT_EQ(TentaclesOut(), 0);
}

TEST_F(TentaclesTest, WithThePlayerOutsideTheZoneNoTentacleRisesOnEitherTimer) {
    Tentacles t;
    t.atPlayer = 0.1f;
    t.atRandom = 0.1f;
    Fight(t, {26, 20, 0});
    Tick(200);
    EXPECT_EQ(TentaclesOut(), 0);
    PlayerAt({24, 20, 0});
    Tick(10);
    EXPECT_GT(TentaclesOut(), 0) << "inside the zone they do";
}

TEST_F(TentaclesTest, ATentacleCountsAsNearBelowTheSquareRootOfTwo) {
    MakeBoss();
    RiseAt({20, 17, 0});
    // Squares against 2: 1.41 gives 1.9881 and is near, 1.42 gives 2.0164 and is free, 1.4 upwards
    // gives 1.96 and is near. The third case is apart in z alone, so depth counts in the distance.
    const struct {
        engine::Vector3 at;
        bool free;
    } cases[] = {{{21.41f, 17, 0}, false}, {{21.42f, 17, 0}, true}, {{20, 17, 1.42f}, true}, {{20, 18.4f, 0}, false}};
    for (const auto& c : cases) EXPECT_EQ(tentacles->NoTentacleNearPosition(c.at), c.free) << c.at.x << " " << c.at.z;
}

TEST_F(TentaclesTest, ATentacleOutNearThePlayerMakesBothTimersSkipTheirTurn) {
    Tentacles t;
    t.atPlayer = 0.5f;
    t.atRandom = 0.5f;
    Fight(t, {20, 17, 0});
    // 0.71 from the player, so within 1.41. Its life of 3 s outlasts the 1.2 s that follow, in
    // which each timer comes round twice.
    RiseAt({20.5f, 17.5f, 0});
    Tick(60);
    EXPECT_EQ(TentaclesOut(), 1) << "the random spot is tested at the player, not where it would rise";
}

TEST_F(TentaclesTest, APoolOfThreeHoldsAtMostThreeOutHoweverFastTheTimersRun) {
    Tentacles t;
    t.atRandom = 0.05f;
    t.life = 100;
    Fight(t, {20, 17, 0});
    Tick(200);
    EXPECT_EQ(TentaclesOut(), 3);
    EXPECT_EQ(tentacles->GetFirstInactiveTentacle(), nullptr);
}

TEST_F(TentaclesTest, ATentacleGoesBackToThePoolAfterItsLifeAndIsUsedAgain) {
    Tentacles t;
    t.pool = 1;
    t.life = 1;
    t.atPlayer = 0.2f;
    Fight(t, {20, 17, 0});
    // 0.22 s, just past the first turn at 0.2 s. The steps below end at 1.12 s, before the life is
    // over at about 1.2 s, and at 1.62 s, after a later turn has taken the same tentacle out
    // again.
    Tick(11);
    ASSERT_EQ(TentaclesOut(), 1);
    Tick(45);
    EXPECT_EQ(TentaclesOut(), 1) << "still within its second";
    Tick(25);
    EXPECT_EQ(TentaclesOut(), 1) << "back in the pool and out again at one of the player's next turns";
    EXPECT_EQ(tentacles->Tentacles().size(), 1u);
}

TEST_F(TentaclesTest, DuringATiredPhaseNoneRisesAndThoseOutKeepHurting) {
    Tentacles t;
    t.atPlayer = 0.1f;
    t.life = 100;
    t.active = 1;
    t.tired = 3;
    Fight(t, {15.5f, 15.5f, 0});
    Tick(60);  // into the tired phase, from 1 s to 4 s
    ASSERT_TRUE(tentacles->BossTired());
    const int out = TentaclesOut();
    PlayerAt({24, 24, 0});
    Tick(100);
    EXPECT_EQ(TentaclesOut(), out) << "nothing rises while the boss is tired";

    BossSlimeTentacle* near = RiseAt({20, 24, 0});
    ASSERT_NE(near, nullptr);
    const int32_t before = Health();
    PlayerAt({20, 24, 0});
    Tick(3);
    EXPECT_EQ(before - Health(), 1) << "a tentacle out hurts, tired or not";
    // Four units from the tentacle at (20, 24) and farther from the first, so neither blocks the
    // spot. The 50 steps lead past 4 s, and the two extra are the one raised by hand and the one
    // at the player.
    PlayerAt({16, 24, 0});
    Tick(50);
    EXPECT_FALSE(tentacles->BossTired()) << "the next active phase";
    EXPECT_EQ(TentaclesOut(), out + 2) << "they rise again, at the player's feet";
}

TEST_F(TentaclesTest, StandingOnATentacleHurtsOnceAndSteppingOffAndOnAgainHurtsAgain) {
    MakeBoss();
    Decide("BossAttack");
    PlayerAt({22, 22, 0});
    Tick();
    BossSlimeTentacle* tentacle = RiseAt({18, 22, 0});
    ASSERT_NE(tentacle, nullptr);
    const int32_t before = Health();
    PlayerAt({18, 22, 0});
    Tick(20);
    EXPECT_EQ(before - Health(), 1);
    PlayerAt({22, 22, 0});
    Tick(3);
    PlayerAt({18, 22, 0});
    Tick(3);
    EXPECT_EQ(before - Health(), 2);
}

TEST_F(TentaclesTest, ARisingTentacleHurtsOnlyOnceItsAnimationHasBroughtItUp) {
    MakeBoss();
    Decide("BossAttack");
    PlayerAt({18, 22, 0});
    Tick();
    const int32_t before = Health();
    tentacles->SpawnTentacle({18, 22, 0});
    Tick(5);
    EXPECT_EQ(Health(), before) << "its hurting area is off while it rises";
    BossSlimeTentacle* tentacle = tentacles->Tentacles()[0]->GetComponent<BossSlimeTentacle>();
    tentacle->TentacleAppeared();
    Tick(3);
    EXPECT_EQ(before - Health(), 1);
    tentacle->TentacleDisappearing();
    tentacle->TentacleAppeared();
    Tick(3);
    EXPECT_EQ(before - Health(), 2) << "sinking ends the contact; rising again is a new one";
}

TEST_F(TentaclesTest, TwentyMissesInTheZonesBoundsSpawnNothing) {
    Tentacles t;
    // Two slivers at opposite corners of a 20 by 20 box: a draw in the box almost never lands on one.
    t.zone = "[[[-10, -10], [-9.999, -10], [-10, -9.999]], [[10, 10], [9.999, 10], [10, 9.999]]]";
    MakeBoss(t);
    // The slivers cover 0.000001 of 400 square units, so one draw hits with a chance of 2.5 in a
    // billion; fifty calls of twenty draws make a thousand, still only 2.5 in a million.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(tentacles->GetRandomPointInArea().first);
    Tentacles square;
    MakeBoss(square);
    const auto [found, point] = tentacles->GetRandomPointInArea();
    EXPECT_TRUE(found);
    EXPECT_NEAR(point.x, 20, 5);
    EXPECT_EQ(point.z, 0);
}

TEST_F(TentaclesTest, TheBossSinkingStopsTheTimers) {
    Tentacles t;
    t.atPlayer = 0.1f;
    t.life = 0.15f;
    Fight(t, {20, 17, 0});
    Tick(20);
    ASSERT_GT(TentaclesOut(), 0);
    boss->GetStateMachine()->GetHit(100, nullptr);
    // 0.4 s is longer than the life of 0.15 s, so whatever was out has gone back and anything
    // still out would be newly risen.
    Tick(20);
    EXPECT_EQ(TentaclesOut(), 0) << "the last ones finished their life; no new one rose";
}

TEST_F(TentaclesTest, ATentacleTakesNoDamageAndNeverDies) {
    MakeBoss();
    BossSlimeTentacle* tentacle = RiseAt({18, 18, 0});
    ASSERT_NE(tentacle, nullptr);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tentacle->GetHit(50, nullptr), 0);
    EXPECT_FALSE(tentacle->IsDead());
}

TEST_F(TentaclesTest, ALifeAgainFromAPoolKeepsOneSetOfTentaclesAllBackAndOneSubscription) {
    Tentacles t;
    t.atPlayer = 0.1f;
    t.life = 100;
    Fight(t, {20, 17, 0});
    Tick(10);
    ASSERT_EQ(TentaclesOut(), 1);
    tentacles->Start();  // what a pool runs when it hands the boss out again
    EXPECT_EQ(tentacles->Tentacles().size(), 3u);
    EXPECT_EQ(TentaclesOut(), 0);
    // A second subscription would run the handler twice for each event, so the count must stay at
    // 1 after the repeated Start.
    EXPECT_EQ(appearance->Appeared.SubscriberCount(), 1u);
    EXPECT_EQ(appearance->Disappeared.SubscriberCount(), 1u);
    Tick(30);
    EXPECT_EQ(TentaclesOut(), 0) << "nothing runs until the next fight is decided";
}

}  // namespace
