/*
 * Steps an enemy's state machine by hand through wandering and checks when it picks a new target,
 * gives up or turns. Each test seeds the random generator before entering Wander, because entering
 * already draws a target. Time passes for the machine only through Step, so the number of steps
 * times their length gives the exact moment being checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "dungeon/enemies/RandomTarget.h"
#include "dungeon/enemies/WanderState.h"
#include "dungeon/enemies/WanderStateSkeleton.h"
#include "platform/animation/Animator.h"
#include "tests/dungeon/enemies/StatesFixture.h"

namespace {

using statestest::Enemy;
using statestest::EnemyStateMachine;
using statestest::StateType;

using BrindleMark::NPC::Enemies::RandomTarget;
using BrindleMark::NPC::Enemies::WanderState;
using BrindleMark::NPC::Enemies::WanderStateSkeleton;
using statestest::Changes;
using statestest::StatesTest;

class WanderTest : public StatesTest {
protected:
    void SetUp() override {
        StatesTest::SetUp();
        // About 70 units from the enemies at (20, 20), far beyond their activation distance of
        // 3.5, so the player does not draw them out of wandering.
        PlayerAt({-30, -30, 0});
    }
};

TEST_F(WanderTest, ArrivingDoesNotResetTheTimeoutAndTenSecondsOfWanderingDrawAnotherTarget) {
    Enemy* enemy = Make("SlimeEnemy", {20, 20, 0});
    EnemyStateMachine& machine = *enemy->GetStateMachine();
    engine::Random::InitState(5);
    machine.ChangeStateTo(StateType::Wander);
    auto* wander = dynamic_cast<WanderState*>(machine.CurrentState());
    ASSERT_NE(wander, nullptr);
    const auto arriveAfter = [&](float seconds) {
        // For 2.5 s this is 5 steps of 0.5 s; the step after the arrival below brings each call to
        // 3 s.
        Step(machine, static_cast<int>(std::lround(seconds / 0.5f)), 0.5f);
        machine.character->position = wander->TargetPosition();
        // Copied before the step, since that step replaces the target.
        const engine::Vector3 reached = wander->TargetPosition();
        Step(machine, 1, 0.5f);
        EXPECT_NE(wander->TargetPosition(), reached) << "a new target at once";
    };
    // The step the enemy took while it was made counts as wandering too.
    const float t0 = wander->TargetTimeout();
    arriveAfter(2.5f);  // reached at 3 s
    EXPECT_FLOAT_EQ(wander->TargetTimeout(), t0 + 3.0f);
    arriveAfter(2.5f);  // at 6 s
    EXPECT_FLOAT_EQ(wander->TargetTimeout(), t0 + 6.0f) << "arriving does not reset it";
    Step(machine, 6, 0.5f);  // 9 s
    const engine::Vector3 drawnAtSix = wander->TargetPosition();
    Step(machine, 1, 0.5f);  // 9.5 s
    EXPECT_EQ(wander->TargetPosition(), drawnAtSix);
    Step(machine, 1, 0.5f);  // past 10 s
    EXPECT_NE(wander->TargetPosition(), drawnAtSix) << "a new target although this one was drawn 4 s ago";
    EXPECT_FLOAT_EQ(wander->TargetTimeout(), 0.0f);
}

TEST_F(WanderTest, GivingUpInsideEnterLeavesTheMachineIdleThoughWanderIsRaisedLast) {
    Enemy* enemy = Make("SlimeEnemy", {20, 20, 0});
    Pen({20, 20, 0});
    // Lets a tick pass with the walls in place before the search for a target runs.
    Tick();
    EnemyStateMachine& machine = *enemy->GetStateMachine();
    Changes changes;
    machine.StateChanged.Subscribe(&changes, &Changes::On);
    // The seed search itself reseeds and draws from the generator, so the seed it returns has to
    // be set again here. The fourth draw then falls in (0, 0.3], which makes the blocked search
    // give up.
    engine::Random::InitState(SeedForBlockedSearch(0, 0.3f));
    machine.ChangeStateTo(StateType::Wander);
    // Idle is entered from inside Wander's own entry, so its change is raised first and the outer
    // change to Wander is raised after it.
    EXPECT_EQ(changes.seen, (std::vector<StateType>{StateType::Idle, StateType::Wander}));
    EXPECT_EQ(machine.CurrentStateType(), StateType::Idle) << "the machine ends idle";
    // The list is a local of this test, so the machine must let go of it before it goes out of
    // scope.
    machine.StateChanged.Unsubscribe(&changes, &Changes::On);
}

TEST_F(WanderTest, ASkeletonWandersAtItsAttackSpeedTurningAtMostEveryFifthOfASecond) {
    Enemy* enemy = Make("SkeletonEnemy", {20, 20, 0});
    EnemyStateMachine& machine = *enemy->GetStateMachine();
    engine::Random::InitState(9);
    machine.ChangeStateTo(StateType::Wander);
    auto* wander = dynamic_cast<WanderStateSkeleton*>(machine.CurrentState());
    ASSERT_NE(wander, nullptr);
    Step(machine);
    const int facing = machine.Animator()->GetInteger("direction");
    EXPECT_NE(facing, 0) << "it faces its new target at once";
    // Turned the other way: the facing holds until 0.2 s have passed.
    machine.Animator()->SetInteger("direction", 0);
    // Nine steps are 0.18 s, just short of the limit; the two below bring it to 0.22 s, just past
    // it.
    Step(machine, 9);
    EXPECT_EQ(machine.Animator()->GetInteger("direction"), 0);
    Step(machine, 2);
    EXPECT_EQ(machine.Animator()->GetInteger("direction"), facing);
    // The test data sets the wander speed to 0 and the attack speed to 1.5, so movement here can
    // only come from the attack speed.
    EXPECT_GT(machine.character->velocity.magnitude(), 0.0f);
}

}  // namespace
