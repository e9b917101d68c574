/*
 * Moves a wandering enemy to random targets at its attack walk speed while limiting how often it
 * turns. Two clocks run side by side: targetTimeout forces a new target, and
 * timeoutChangeDirection decides whether a step may also change the facing. A player in range ends
 * the state before either clock advances.
 */
#include "dungeon/enemies/WanderStateSkeleton.h"

#include "core/steering/Kinematic.h"
#include "dungeon/enemies/EnemyStateMachine.h"
#include "dungeon/enemies/PlayerDistance.h"
#include "dungeon/enemies/RandomTarget.h"
#include "platform/animation/Animator.h"

namespace BrindleMark::NPC::Enemies {

bool WanderStateSkeleton::ChangeTargetToRandom(EnemyStateMachine& machine) {
    return RandomTarget::ChangeTargetToRandom(machine, targetPosition, contactFilter);
}

engine::Vector3 WanderStateSkeleton::GetRandomPosition(const engine::Vector3& point, float multiplier) {
    return RandomTarget::GetRandomPosition(point, multiplier);
}

void WanderStateSkeleton::Enter(EnemyStateMachine& machine) {
    if (engine::Animator* animator = machine.Animator()) {
        animator->SetBool("isWalking", true);
        animator->SetBool("isAttacking", false);
    }
    contactFilter = RandomTarget::ImpassableFilter();
    // Starting at the limit makes the first step turn at once: 0.2 plus any positive deltaTime is
    // above 0.2.
    timeoutChangeDirection = TIMEOUT_CHANGE_DIRECTION_MAX;
    ChangeTargetToRandom(machine);
}

void WanderStateSkeleton::FixedUpdate(float deltaTime, EnemyStateMachine& machine) {
    const EnemyInfo& info = machine.Info();
    if (PlayerDistance(machine) < info.distToPlayerToAttackActivation) {
        machine.ChangeStateTo(StateType::Attack);
        return;
    }
    if (PlaneDistance(machine.character->position, targetPosition) < info.wanderDistanceToChangeTarget) {
        const bool found = ChangeTargetToRandom(machine);
        // Set before the result is looked at, so the turn clock is primed even when the pick
        // failed.
        timeoutChangeDirection = TIMEOUT_CHANGE_DIRECTION_MAX;
        if (!found) return;
    }
    targetTimeout += deltaTime;
    if (targetTimeout > TARGET_TIMEOUT_MAX) {
        targetTimeout = 0;
        const bool found = ChangeTargetToRandom(machine);
        timeoutChangeDirection = TIMEOUT_CHANGE_DIRECTION_MAX;
        if (!found) return;
    }
    timeoutChangeDirection += deltaTime;
    const float step = info.attackWalkSpeed * deltaTime;
    // With steps of 0.03 s, six steps after a turn give 0.18 and keep the facing; the seventh
    // gives 0.21 and turns again.
    if (timeoutChangeDirection > TIMEOUT_CHANGE_DIRECTION_MAX) {
        machine.MoveCharacter(targetPosition, step);
        timeoutChangeDirection = 0;
    } else {
        machine.MoveCharacterWithoutChangingDirection(targetPosition, step);
    }
}

}  // namespace BrindleMark::NPC::Enemies
