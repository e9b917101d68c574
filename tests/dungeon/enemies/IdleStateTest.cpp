/*
 * Checks when idle enemies leave their state, either to wander once their idle time has passed or
 * to attack a player within reach. Each table row places one enemy and the player, forces Idle and
 * steps the machine by half seconds. The rows sit in pairs on either side of a limit, so a change
 * from "past" to "at or past" shows up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/enemies/IdleState.h"
#include "dungeon/enemies/IdleStateRam.h"
#include "tests/dungeon/enemies/StatesFixture.h"

namespace {

using statestest::Enemy;
using statestest::EnemyStateMachine;
using statestest::StateType;

using statestest::StatesTest;

class IdleTest : public StatesTest {};

TEST_F(IdleTest, IdlersWanderAtTheFirstStepPastTheirIdleTimeOrAttackAPlayerWithinReach) {
    struct Case {
        const char* kind;
        float playerDistance;
        int steps;  // of 0.5 s
        StateType after;
    };
    const std::vector<Case> cases{
        {"SlimeEnemy", 10, 8, StateType::Idle},    // 4.0 s: not past 4
        {"SlimeEnemy", 10, 9, StateType::Wander},  // 4.5 s
        {"SkeletonEnemy", 10, 9, StateType::Wander},
        {"SlimeEnemy", 3.49f, 1, StateType::Attack},  // just inside the activation distance
        {"SlimeEnemy", 3.51f, 1, StateType::Idle},    // just outside
        {"RamEnemy", 10, 9, StateType::Wander},
        {"RamEnemy", 1, 5, StateType::Idle},    // it has idled 2.0 s before the fifth step: not past 2.0
        {"RamEnemy", 1, 6, StateType::Attack},  // 2.5 s before the sixth
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(c.playerDistance) + " after " +
                     std::to_string(c.steps) + " steps");
        Enemy* enemy = Make(c.kind, {20, 20, 0});
        ASSERT_NE(enemy, nullptr);
        // The player stands on the enemy's row, so the offset in x is the whole distance: 3.49 and
        // 3.51 fall on either side of 3.5.
        PlayerAt({20 + c.playerDistance, 20, 0});
        EnemyStateMachine& machine = *enemy->GetStateMachine();
        machine.ChangeStateTo(StateType::Idle);
        Step(machine, c.steps, 0.5f);
        EXPECT_EQ(machine.CurrentStateType(), c.after);
        // The enemy is removed and a tick run before the next row, which places its own at the
        // same spot.
        engine::Destroy(&enemy->gameObject());
        Tick();
    }
}

}  // namespace
