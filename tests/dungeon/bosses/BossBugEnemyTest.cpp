/*
 * Puts one BossBug through set player positions and checks how it wanders, lines up, strikes,
 * rests, takes hits and dies. MakeBug has to run first in a test, since the other helpers go
 * through bug or bossObject. Strikes are seen through the animator's "Attack" trigger, which
 * Struck reads and clears, so looking at a strike also uses it up. The expected numbers come from
 * the TestBossBug data in the fixture: health 10, damage 2, reach 2, cooldown 1 and rest 2.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dungeon/bosses/BossBugAttackState.h"
#include "dungeon/bosses/BossBugEnemy.h"
#include "dungeon/enemies/EnemiesFixture.h"
#include "dungeon/enemies/EnemyAnimationEvents.h"
#include "dungeon/enemies/EnemyAttackSensorController.h"
#include "dungeon/enemies/PlayerDistance.h"
#include "platform/animation/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "player/stats/CharacterStats.h"
#include "tests/dungeon/bosses/BossFightFixture.h"

namespace {

using bossfighttest::BossFightTest;
using bossfighttest::StateType;
using BrindleMark::NPC::Enemies::BossBugAttackState;
using BrindleMark::NPC::Enemies::BossBugEnemy;

class BossBugEnemyTest : public BossFightTest {
protected:
    // Make hands back the base Enemy; the cast gives null if the template carries another kind of
    // boss. A failed ASSERT leaves this helper, not the test that called it.
    void MakeBug() {
        bug = dynamic_cast<BossBugEnemy*>(Make("BossBug"));
        ASSERT_NE(bug, nullptr);
        ASSERT_NE(bug->GetStateMachine(), nullptr);
    }

    engine::Vector3 At() const { return bossObject->transform().position(); }
    // Asks PlayerDistance instead of subtracting transforms: PlayerAt places the player's pivot,
    // so a difference of transforms would be off by the pivot's offset.
    float Distance() const { return BrindleMark::NPC::Enemies::PlayerDistance(*bug->GetStateMachine()); }
    // Null while another state is current, so a test reaches Attack before it uses the result.
    BossBugAttackState* Attack() const {
        return dynamic_cast<BossBugAttackState*>(bug->GetStateMachine()->CurrentState());
    }
    // Whether it struck since the last look.
    bool Struck() const {
        engine::Animator* animator = bug->GetStateMachine()->Animator();
        // Read, then reset: a trigger left set would make the next look count the same strike
        // twice.
        const bool set = animator->IsTriggerSet("Attack");
        animator->ResetTrigger("Attack");
        return set;
    }
    // Steps until it strikes, at most the seconds given; the positions it stood on, the last one
    // where it struck. Empty when it never struck.
    std::vector<engine::Vector3> WalkUntilStrike(float seconds) {
        std::vector<engine::Vector3> path;
        // Drops a strike from before the call, which would otherwise end the path on the first
        // step.
        Struck();
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            Tick();
            path.push_back(At());
            if (Struck()) return path;
        }
        return {};
    }

    // Steps until it attacks, at most a second.
    void UntilAttack() {
        // 50 steps of 0.02 s make the second. The state is looked at before each step, so a bug
        // already attacking isn't moved on. Running out of steps is silent; the callers check the
        // state themselves.
        for (int i = 0; i < 50 && State() != StateType::Attack; ++i) Tick();
    }

    BossBugEnemy* bug = nullptr;
};

// The player starts some 14 away, past the activation distance of 6, so the bug wanders. At (13,
// 10.4) the player is about 3 away and two steps are enough, with no decision event raised.
TEST_F(BossBugEnemyTest, ItWandersFirstAndAttacksAPlayerWhoComesNearWithoutADecision) {
    MakeBug();
    Tick(10);
    EXPECT_EQ(State(), StateType::Wander);
    PlayerAt({13, 10.4f, 0});
    Tick(2);
    EXPECT_EQ(State(), StateType::Attack);
}

TEST_F(BossBugEnemyTest, APlayerFarRightALittleAboveIsReachedOnItsRowThenStraightInThenStruck) {
    MakeBug();
    PlayerAt({15, 10.6f, 0});
    const std::vector<engine::Vector3> path = WalkUntilStrike(20);
    ASSERT_FALSE(path.empty()) << "it never struck";
    size_t lined = 0;
    // The row lies 0.4 below the point PlayerAt sets, here 10.6 - 0.4 = 10.2. The bug starts at y
    // 10, so this first leg lasts until y comes within 0.1 of the row, at about 10.1, and x has to
    // hold still meanwhile.
    while (lined < path.size() && std::fabs(10.6f - 0.4f - path[lined].y) >= 0.1f) {
        EXPECT_NEAR(path[lined].x, 10, 0.02f) << "it walks along y onto the row first";
        ++lined;
    }
    ASSERT_LT(lined, path.size());
    EXPECT_GT(lined, 0u);
    EXPECT_GT(path.back().x, 12) << "then in, towards the player";
    EXPECT_LT(Distance(), 2.0f);
    // At speed 1 a step covers 0.02, so a bug that strikes on coming into reach is just under 2
    // away. The lower bound catches one that walks on before striking.
    EXPECT_GT(Distance(), 1.8f) << "struck as soon as it was in reach";
}

TEST_F(BossBugEnemyTest, StraightBelowItStrikesOnlyOneAndAHalfCloserThanToTheSide) {
    // With the 0.4 taken off, the players stand 4 below, 4 right, 4 left and 3 above the bug, all
    // inside the activation distance of 6. Below, the reach of 2 shrinks by 1.5 to 0.5.
    const struct {
        engine::Vector3 player;
        float reach;
    } cases[] = {{{10, 6.4f, 0}, 0.5f}, {{14, 10.4f, 0}, 2.0f}, {{6, 10.4f, 0}, 2.0f}, {{10, 13.4f, 0}, 2.0f}};
    for (const auto& c : cases) {
        MakeBug();
        PlayerAt(c.player);
        ASSERT_FALSE(WalkUntilStrike(20).empty()) << c.player.x << ", " << c.player.y;
        EXPECT_LT(Distance(), c.reach) << c.player.x << ", " << c.player.y;
        EXPECT_GT(Distance(), c.reach - 0.2f) << c.player.x << ", " << c.player.y;
        // Each case gets a new bug at (10, 10). The old one is destroyed first, so two bugs never
        // chase the same player.
        engine::Destroy(bossObject);
        Tick();
    }
}

TEST_F(BossBugEnemyTest, TheSixthStrikeGoesToIdleAndTheCountRestartsAfterTheRest) {
    MakeBug();
    PlayerAt({11.5f, 10.4f, 0});
    for (int round = 0; round < 2; ++round) {
        int strikes = 0;
        // The limit of 60 is on the engine clock and shared by both rounds; it turns a bug that
        // never rests into a failed check instead of an endless loop.
        while (State() != StateType::Idle && engine::Time::time() < 60) {
            Tick();
            if (Struck()) ++strikes;
        }
        EXPECT_EQ(strikes, BossBugAttackState::TIMES_ATTACK_UNTIL_CHANGE_TO_IDLE_STATE) << "round " << round;
        ASSERT_EQ(State(), StateType::Idle);
        const float rested = engine::Time::time();
        while (State() == StateType::Idle && engine::Time::time() < 60) Tick();
        // State changes are seen at step boundaries, at the start and at the end of the rest,
        // hence the two steps of tolerance.
        EXPECT_NEAR(engine::Time::time() - rested, 2.0f, 2 * kStep) << "timeToIdle, then it attacks again";
        ASSERT_EQ(State(), StateType::Attack);
        // Checked right on re-entry. A count carried over the rest would also make the second
        // round come up short.
        EXPECT_EQ(Attack()->StrikesMade(), 0);
    }
}

TEST_F(BossBugEnemyTest, UnalignedWhileItsCooldownRunsItStandsStill) {
    MakeBug();
    PlayerAt({11.5f, 10.4f, 0});
    ASSERT_FALSE(WalkUntilStrike(5).empty());
    // Taking off 0.4, the player is 1.2 right and 1.2 above: about 1.7 away, so within reach, but
    // on neither the bug's row nor its column.
    PlayerAt({11.2f, 11.6f, 0});
    const engine::Vector3 stood = At();
    // 0.9 s stays inside the cooldown of 1 s; the ten steps after the loop add 0.2 s and pass it.
    for (int i = 0; i < static_cast<int>(0.9f / kStep); ++i) {
        Tick();
        ASSERT_FALSE(Attack()->AlignedHorizontallyOrVertically());
        EXPECT_NEAR(At().x, stood.x, 1e-3f);
        EXPECT_NEAR(At().y, stood.y, 1e-3f);
    }
    Tick(10);
    // Both axes are summed because the bug may line up along either one.
    EXPECT_GT(std::fabs(At().x - stood.x) + std::fabs(At().y - stood.y), 1e-3f) << "it lines up once it may";
}

TEST_F(BossBugEnemyTest, AStrikeHurtsOnEveryContactUntilItsCooldownRunsOut) {
    MakeBug();
    PlayerAt({11.5f, 10.4f, 0});
    ASSERT_FALSE(WalkUntilStrike(5).empty());
    auto* stats = player->GetComponent<BrindleMark::Stats::CharacterStats>();
    const int32_t before = stats->CurrentHealth();
    // Raising the sensor's event by hand fixes the number of contacts: two contacts at 2 damage
    // cost 4, with no limit of one hurt per strike.
    bug->GetEnemyAttackSensorController()->InPositionToDealDamage.Raise();
    bug->GetEnemyAttackSensorController()->InPositionToDealDamage.Raise();
    EXPECT_EQ(before - stats->CurrentHealth(), 4);
    // (30, 30) is about 28 away, beyond activation plus hysteresis (6 + 2), so the bug drops back
    // to Wander and a further contact costs nothing.
    PlayerAt({30, 30, 0});
    Tick(2);
    EXPECT_EQ(State(), StateType::Wander);
    bug->GetEnemyAttackSensorController()->InPositionToDealDamage.Raise();
    EXPECT_EQ(before - stats->CurrentHealth(), 4) << "nothing once it gave up";
}

TEST_F(BossBugEnemyTest, HitsTakeTheFullDamagePushItBackAndTheKillingOneLowersItsBody) {
    MakeBug();
    PlayerAt({11.5f, 10.4f, 0});
    UntilAttack();
    ASSERT_EQ(State(), StateType::Attack);
    enemiestest::FakeHitter hitter({9, 10.4f, 0}, 1);
    const float hitAt = engine::Time::time();
    EXPECT_EQ(bug->GetHit(4, &hitter), 4);
    EXPECT_EQ(bug->CurrentHealth(), 6);
    EXPECT_FLOAT_EQ(bug->GetStateMachine()->KickTime(), hitAt);
    Struck();
    // Stays -1 if no strike comes in 40 steps; the check below then compares 0 with 0.28 and fails
    // as well.
    int firstStrikeStep = -1;
    for (int i = 0; i < 40 && firstStrikeStep < 0; ++i) {
        Tick();
        if (Struck()) firstStrikeStep = i;
    }
    // Index 0 is one step after the hit, hence the + 1. The push lasts 0.3 s and one step of slack
    // is allowed.
    EXPECT_GE((firstStrikeStep + 1) * kStep, 0.3f - kStep) << "no strike while it is pushed back";
    auto* body = bossObject->FindChild("Body")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(bug->GetHit(5, &hitter), 5);
    EXPECT_EQ(body->sortingOrder(), 0);
    // Health goes 10, 6, 1, 0. The order drops to -1 within this call, before any step runs, while
    // the hit that left 1 health kept it at 0.
    EXPECT_EQ(bug->GetHit(1, &hitter), 1);
    EXPECT_EQ(body->sortingOrder(), -1);
    Tick(2);
    EXPECT_EQ(State(), StateType::Death);
    EXPECT_TRUE(dungeon->HasKeyForBossInDungeon(EnemyType::BossBug));
}

TEST_F(BossBugEnemyTest, CheckDownDirectionIsTheDownwardQuarterWithItsDiagonals) {
    MakeBug();
    PlayerAt({10, 9, 0});
    UntilAttack();
    ASSERT_NE(Attack(), nullptr);
    // Down means the sideways offset is no larger than the drop. At (2, -2) they are equal and it
    // holds, at (2.1, -2) it doesn't, and a zero offset counts as down.
    const struct {
        engine::Vector3 offset;
        bool down;
    } cases[] = {{{0, -3}, true}, {{2, -2}, true}, {{-2, -2}, true}, {{2.1f, -2}, false},
                 {{3, 0}, false}, {{0, 3}, false}, {{0, 0}, true}};
    for (const auto& c : cases) {
        // No step runs between cases, so the bug stays put and the offsets are exact.
        PlayerAt(At() + c.offset);
        EXPECT_EQ(Attack()->CheckDownDirection(*bug->GetStateMachine()), c.down) << c.offset.x << ", " << c.offset.y;
    }
}

TEST_F(BossBugEnemyTest, WhileLiningUpItTurnsOntoTheOtherAxisAtMostOnceInHalfASecond) {
    MakeBug();
    PlayerAt({15, 10.6f, 0});
    UntilAttack();
    BossBugAttackState* attack = Attack();
    ASSERT_NE(attack, nullptr);
    bug->IsActive = false;  // only the calls below step the guard
    engine::Animator* animator = bug->GetStateMachine()->Animator();
    attack->PreventCharacterFromChangingDirectionsEachFrame(*bug->GetStateMachine(), 1, true);  // stamps now
    animator->SetInteger("direction", 2);
    // Facing 2 lies on the other axis from 1. Set within half a second of the stamp, it is put
    // back to 1, while -1 shares the axis of 1 and is let through.
    attack->PreventCharacterFromChangingDirectionsEachFrame(*bug->GetStateMachine(), 1, true);
    EXPECT_EQ(animator->GetInteger("direction"), 1) << "turned back within the stretch";
    animator->SetInteger("direction", -1);
    attack->PreventCharacterFromChangingDirectionsEachFrame(*bug->GetStateMachine(), 1, true);
    EXPECT_EQ(animator->GetInteger("direction"), -1) << "the same axis is free";
    // 30 steps are 0.6 s, just past the half second.
    Tick(30);
    animator->SetInteger("direction", 2);
    attack->PreventCharacterFromChangingDirectionsEachFrame(*bug->GetStateMachine(), 1, true);
    EXPECT_EQ(animator->GetInteger("direction"), 2) << "a new stretch keeps the new facing";
}

TEST_F(BossBugEnemyTest, ItListensToItsAnimationOnceHoweverOftenItStarts) {
    MakeBug();
    auto* events = bossObject->FindChild("Body")->GetComponent<BrindleMark::NPC::Enemies::EnemyAnimationEvents>();
    EXPECT_EQ(events->CustomEventCode.SubscriberCount(), 1u);
    // Make has already run a step that started the bug; this start by hand must not add a second
    // listener.
    bug->Start();
    EXPECT_EQ(events->CustomEventCode.SubscriberCount(), 1u) << "a second start subscribes once";
    // No expectation follows: the raises run the listener with both codes and the test passes if
    // they return.
    events->CustomEventCode.Raise(1);
    events->CustomEventCode.Raise(0);
}

}  // namespace
