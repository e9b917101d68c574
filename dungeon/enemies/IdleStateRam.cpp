/*
 * Runs the ram's pause between wandering and attacking. Entering restarts the timer and picks a
 * random facing; each physics step then tests for an attack before it adds the elapsed time and
 * tests for wandering.
 */
#include "dungeon/enemies/IdleStateRam.h"

#include "dungeon/enemies/EnemyStateMachine.h"
#include "dungeon/enemies/PlayerDistance.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"

namespace BrindleMark::NPC::Enemies {

void IdleStateRam::Enter(EnemyStateMachine& machine) {
    currentIdleTime = 0;
    if (engine::Animator* animator = machine.Animator()) animator->SetTrigger("idle");
    const float u = engine::Random::value();
    const float v = engine::Random::value();
    machine.SetDirecton({u, v, 0});
}

void IdleStateRam::FixedUpdate(float deltaTime, EnemyStateMachine& machine) {
    const EnemyInfo& info = machine.Info();
    // With a timeToIdle of 1.5 the ram leaves for Wander before this 2 s gate opens. Without a
    // player the distance is infinite, so the test fails.
    if (currentIdleTime > RAM_IDLE_MIN_TIME_WHEN_CLOSE_TO_PLAYER &&
        PlayerDistance(machine) < info.distToPlayerToAttackActivation) {
        machine.ChangeStateTo(StateType::Attack);
        return;
    }
    currentIdleTime += deltaTime;
    if (currentIdleTime > info.timeToIdle) machine.ChangeStateTo(StateType::Wander);
}

}  // namespace BrindleMark::NPC::Enemies
