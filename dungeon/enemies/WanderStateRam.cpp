/*
 * Moves a wandering enemy towards a random target and hands over to Attack when the player comes
 * near. Enter picks the first target, and FixedUpdate picks another on arrival or on timeout
 * before it moves. Picking can fail and change the machine's state, so its result decides whether
 * the step goes on.
 */
#include "dungeon/enemies/WanderStateRam.h"

#include "core/steering/Kinematic.h"
#include "dungeon/enemies/EnemyStateMachine.h"
#include "dungeon/enemies/PlayerDistance.h"
#include "dungeon/enemies/RandomTarget.h"
#include "platform/animation/Animator.h"

namespace BrindleMark::NPC::Enemies {

bool WanderStateRam::ChangeTargetToRandom(EnemyStateMachine& machine) {
    return RandomTarget::ChangeTargetToRandom(machine, targetPosition, contactFilter);
}

engine::Vector3 WanderStateRam::GetRandomPosition(const engine::Vector3& point, float multiplier) {
    return RandomTarget::GetRandomPosition(point, multiplier);
}

void WanderStateRam::Enter(EnemyStateMachine& machine) {
    if (engine::Animator* animator = machine.Animator()) animator->SetBool("isWalking", true);
    contactFilter = RandomTarget::ImpassableFilter();
    // Giving up already sent the machine to Idle.
    ChangeTargetToRandom(machine);
}

void WanderStateRam::FixedUpdate(float deltaTime, EnemyStateMachine& machine) {
    const EnemyInfo& info = machine.Info();
    if (PlayerDistance(machine) < info.distToPlayerToAttackActivation) {
        machine.ChangeStateTo(StateType::Attack);
        return;
    }
    // On a failed pick the machine has already left this state, so the step must end without
    // moving the character.
    if (PlaneDistance(machine.character->position, targetPosition) < info.wanderDistanceToChangeTarget &&
        !ChangeTargetToRandom(machine))
        return;
    // Arrival leaves this clock running, so a new target may be replaced soon after it was chosen.
    targetTimeout += deltaTime;
    if (targetTimeout > TARGET_TIMEOUT_MAX) {
        targetTimeout = 0;
        if (!ChangeTargetToRandom(machine)) return;
    }
    machine.MoveCharacter(targetPosition, info.wanderWalkSpeed * deltaTime);
}

}  // namespace BrindleMark::NPC::Enemies
