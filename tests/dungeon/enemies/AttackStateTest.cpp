/*
 * Drives the attack states of several enemy kinds and checks when they strike, walk, hurt the
 * player and leave Attack. Most tests get their machine from Fighting, advance it in steps of 0.02
 * s, and read the outcome from the animator's "Attack" trigger and walking flag, the player's
 * health or the current state. Contacts are raised by hand on the enemy's sensor controller, after
 * a step in which the state has struck and begun to listen. The `enemy` member holds the enemy
 * made last, so a second Fighting call in one test replaces it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dungeon/enemies/AttackState.h"
#include "dungeon/enemies/AttackStateRam.h"
#include "dungeon/enemies/AttackStateSlime.h"
#include "dungeon/enemies/EnemyAttackSensorController.h"
#include "platform/animation/Animator.h"
#include "tests/dungeon/enemies/StatesFixture.h"

namespace {

using statestest::Enemy;
using statestest::EnemyStateMachine;
using statestest::StateType;

using BrindleMark::NPC::Enemies::AttackStateBase;
using statestest::StatesTest;

class AttackTest : public StatesTest {
protected:
    // The machine in Attack with the player `distance` east of the body.
    EnemyStateMachine& Fighting(const std::string& kind, float distance = 0.5f) {
        enemy = Make(kind, {20, 20, 0});
        PlayerAt({20 + distance, 20, 0});
        EnemyStateMachine& machine = *enemy->GetStateMachine();
        machine.ChangeStateTo(StateType::Attack);
        return machine;
    }
    // The cast gives null for a state that does not derive from AttackStateBase, so call this only
    // while the machine is in Attack.
    AttackStateBase& State(EnemyStateMachine& machine) {
        return *dynamic_cast<AttackStateBase*>(machine.CurrentState());
    }
    // Strikes seen so far: the animator's "Attack" trigger, consumed.
    bool Struck(EnemyStateMachine& machine) {
        // Read before the reset: the trigger stays set until it is consumed, and without the reset
        // one strike would be counted again at the next step.
        const bool set = machine.Animator()->IsTriggerSet("Attack");
        machine.Animator()->ResetTrigger("Attack");
        return set;
    }
    // Steps at 0.02 s until a strike; the game time of it, or -1.
    float NextStrike(EnemyStateMachine& machine, float& clock, float limit) {
        while (clock < limit) {
            Step(machine);
            // The caller's clock moves with the machine, so a later call goes on from the same
            // game time and the returned times can be subtracted.
            clock += kStep;
            if (Struck(machine)) return clock;
        }
        return -1;
    }

    Enemy* enemy = nullptr;
};

TEST_F(AttackTest, ASlimeStrikesStandsForItsCooldownThenApproachesForSevenTenthsBeforeItsNextStrike) {
    EnemyStateMachine& machine = Fighting("SlimeEnemy");
    float clock = 0;
    const float first = NextStrike(machine, clock, 5);
    EXPECT_NEAR(first, 0.72f, 0.011f) << "not before 0.7 s in the state";
    Step(machine, 40);  // to t + 0.8
    // Step knows nothing of the test's clock, so steps taken outside NextStrike are added by hand;
    // otherwise `second` would come out 1.1 s too early.
    clock += 40 * kStep;
    EXPECT_FALSE(machine.Animator()->GetBool("isWalking")) << "it stands while the cooldown runs";
    Step(machine, 15);  // t + 1.1
    clock += 15 * kStep;
    EXPECT_TRUE(machine.Animator()->GetBool("isWalking")) << "it walks at the player after t + 1";
    // The strike cycle is 1 s of cooldown plus 0.7 s of approach, and the first 0.02 s step past
    // 1.7 is 1.72. The tolerance of 0.011 is about half a step, so a strike one step early or late
    // fails.
    const float second = NextStrike(machine, clock, 5);
    EXPECT_NEAR(second - first, 1.72f, 0.011f) << "the first step after t + 1.7";
}

TEST_F(AttackTest, OneStrikeTouchingTwiceHurtsOnceAndTheListeningEndsWithTheCooldown) {
    EnemyStateMachine& machine = Fighting("Enemy");
    const int32_t before = Health();
    Step(machine);
    ASSERT_TRUE(Struck(machine)) << "the base state strikes at once within reach";
    EXPECT_TRUE(State(machine).Listening());
    auto* controller = enemy->GetEnemyAttackSensorController();
    // Two contacts from one strike. Only the first may cost the 3 health, because the state stops
    // listening as soon as it has hurt the player.
    controller->InPositionToDealDamage.Raise();
    controller->InPositionToDealDamage.Raise();
    EXPECT_EQ(before - Health(), 3) << "one-hit: it stopped listening after the first";
    EXPECT_FALSE(State(machine).Listening());
}

TEST_F(AttackTest, AWaspsTwoProjectilesInOneWindowHurtTwice) {
    EnemyStateMachine& machine = Fighting("WaspEnemy");
    const int32_t before = Health();
    Step(machine);
    ASSERT_TRUE(Struck(machine));
    auto* controller = enemy->GetEnemyAttackSensorController();
    controller->InPositionToDealDamage.Raise();
    controller->InPositionToDealDamage.Raise();
    // Unlike the base state, the wasp's goes on listening after a hit, so two contacts cost 2 x 3
    // = 6.
    EXPECT_EQ(before - Health(), 6) << "every contact while it listens";
    EXPECT_TRUE(State(machine).Listening());
}

TEST_F(AttackTest, TheCooldownNeverDropsBelowMinusATenthSoALongWaitBanksNoStrikes) {
    EnemyStateMachine& machine = Fighting("Enemy", 2.0f);
    // 200 steps are 4 s of countdown with the player 2 units off, long enough to take an unbounded
    // cooldown far below -0.1.
    Step(machine, 200);
    EXPECT_FLOAT_EQ(State(machine).AttackCurrentCooldown(), -0.1f);
}

// The two distances bracket a limit of 5: at 4.9 the slime stays in Attack, at 5.01 it wanders off
// after a single step.
TEST_F(AttackTest, TheGiveUpDistanceIsTheActivationDistancePlusItsHysteresis) {
    for (const auto& [distance, after] :
         std::vector<std::pair<float, StateType>>{{4.9f, StateType::Attack}, {5.01f, StateType::Wander}}) {
        EnemyStateMachine& machine = Fighting("SlimeEnemy", distance);
        Step(machine);
        EXPECT_EQ(machine.CurrentStateType(), after) << distance;
        // The next round makes its enemy at the same point, so this one is destroyed and a tick is
        // given for it to go.
        engine::Destroy(&enemy->gameObject());
        Tick();
    }
}

// The gaps are 3 along x and 1 along y, so the bug has to go up to y = 21 before it turns towards
// x = 23.
TEST_F(AttackTest, ABugClosesTheSmallerGapFirstThenWalksAlongTheRowAndStrikes) {
    enemy = Make("BugEnemy", {20, 20, 0});
    PlayerAt({23, 21, 0});
    EnemyStateMachine& machine = *enemy->GetStateMachine();
    machine.ChangeStateTo(StateType::Attack);
    enemy->IsActive = true;  // the body moves with the physics
    float lastX = enemy->transform().position().x;
    bool struck = false;
    for (int i = 0; i < 200 && !struck; ++i) {
        Tick();
        const engine::Vector3 at = enemy->transform().position();
        // While the bug is 0.1 or more off the row, x may shift by at most 0.05 a tick; nearer
        // than that, it is free to walk along the row.
        if (std::abs(at.y - 21) >= 0.1f) {
            EXPECT_NEAR(at.x, lastX, 0.05f) << "straight up first, onto the player's row";
        }
        lastX = at.x;
        struck = Struck(machine);
    }
    EXPECT_TRUE(struck);
    EXPECT_LT(std::abs(enemy->transform().position().y - 21), 0.1f);
}

TEST_F(AttackTest, ARamChargesOncePerEntryThenIdles) {
    EnemyStateMachine& machine = Fighting("RamEnemy", 3.0f);
    int strikes = 0;
    for (int i = 0; i < 150; ++i) {
        Step(machine);
        // Counted before the state is checked, so a strike in the very step that leaves Attack is
        // not lost. If the ram never leaves, the loop ends after 150 steps (3 s) and the Idle
        // check fails.
        if (Struck(machine)) ++strikes;
        if (machine.CurrentStateType() != StateType::Attack) break;
    }
    EXPECT_EQ(strikes, 1);
    EXPECT_EQ(machine.CurrentStateType(), StateType::Idle);
}

TEST_F(AttackTest, ANibblerWithinOneOfThePlayerWaitsOnTheSpot) {
    EnemyStateMachine& machine = Fighting("NibblerEnemy", 0.9f);
    Step(machine, 20);
    EXPECT_FALSE(machine.Animator()->GetBool("isWalking")) << "it does not push further in";
    // The same distance and the same 20 steps with a slime as the control, which shows that
    // standing still at 0.9 belongs to the nibbler.
    EnemyStateMachine& slime = Fighting("SlimeEnemy", 0.9f);
    Step(slime, 20);
    EXPECT_TRUE(slime.Animator()->GetBool("isWalking")) << "a slime would approach";
}

}  // namespace
