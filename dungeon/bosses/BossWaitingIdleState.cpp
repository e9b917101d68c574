/*
 * Times a boss's rest and sends it back to Attack, early on the one occasion when the fight
 * becomes allowed.
 */
#include "dungeon/bosses/BossWaitingIdleState.h"

#include "core/steering/Kinematic.h"
#include "dungeon/enemies/EnemyStateMachineWithFightWaiting.h"
#include "platform/animation/Animator.h"

namespace BrindleMark::NPC::Enemies {

void BossWaitingIdleState::Enter(EnemyStateMachine& machine) {
    bossContext = dynamic_cast<EnemyStateMachineWithFightWaiting*>(&machine);
    // The state object serves every rest, so the timer must restart here or the next rest would
    // end at once.
    currentIdleTime = 0;
    if (engine::Animator* animator = machine.Animator()) animator->SetTrigger("idle");
    machine.SetDirecton(machine.character->position + engine::Vector3{0, -1, 0});
}

void BossWaitingIdleState::FixedUpdate(float deltaTime, EnemyStateMachine& machine) {
    currentIdleTime += deltaTime;
    // Checked before the fight flag: a rest that ends by time leaves the early start unspent for a
    // later one.
    if (currentIdleTime > machine.Info().timeToIdle) {
        machine.ChangeStateTo(StateType::Attack);
        return;
    }
    if (!lastFrameStateMachineAllowAttack && bossContext && bossContext->attackAllowed) {
        lastFrameStateMachineAllowAttack = true;
        machine.ChangeStateTo(StateType::Attack);
    }
}

}  // namespace BrindleMark::NPC::Enemies
