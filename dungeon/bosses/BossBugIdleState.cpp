/*
 * Times the bug boss's rest by adding up fixed steps, and hands over to Attack once the sum
 * exceeds timeToIdle.
 */
#include "dungeon/bosses/BossBugIdleState.h"

#include "core/steering/Kinematic.h"
#include "dungeon/enemies/EnemyStateMachine.h"
#include "platform/animation/Animator.h"

namespace BrindleMark::NPC::Enemies {

void BossBugIdleState::Enter(EnemyStateMachine& machine) {
    // Without the reset, a second rest would go on from the time of the last.
    currentIdleTime = 0;
    if (engine::Animator* animator = machine.Animator()) animator->SetTrigger("idle");
    machine.SetDirecton(machine.character->position + engine::Vector3{0, -1, 0});
}

void BossBugIdleState::FixedUpdate(float deltaTime, EnemyStateMachine& machine) {
    currentIdleTime += deltaTime;
    if (currentIdleTime > machine.Info().timeToIdle) machine.ChangeStateTo(StateType::Attack);
}

}  // namespace BrindleMark::NPC::Enemies
