#include "dungeon/enemies/AttackStateSkeleton.h"

#include "core/steering/Kinematic.h"
#include "dungeon/enemies/EnemyStateMachine.h"
#include "dungeon/enemies/PlayerDistance.h"
#include "dungeon/enemies/RandomTarget.h"
#include "platform/animation/Animator.h"

namespace BrindleMark::NPC::Enemies {

AttackStateSkeleton::AttackStateSkeleton() : AttackStateBase(true), contactFilter(RandomTarget::ImpassableFilter()) {}

void AttackStateSkeleton::Enter(EnemyStateMachine& machine) {
    AttackStateBase::Enter(machine);
    timeoutChangeDirection = 0;
}

void AttackStateSkeleton::OnGiveUp(EnemyStateMachine& machine) {
    if (engine::Animator* animator = machine.Animator()) animator->SetBool("isAttacking", false);
}

void AttackStateSkeleton::FixedUpdate(float deltaTime, EnemyStateMachine& machine) {
    if (!CommonStart(deltaTime, machine)) return;
    const EnemyInfo& info = machine.Info();
    if (attackCurrentCooldown <= 0) {
        StopListening();
        if (PlayerDistance(machine) < info.distToAttack) {
            if (engine::Animator* animator = machine.Animator()) {
                animator->SetTrigger("Attack");
                animator->SetBool("isWalking", false);
                animator->SetBool("isAttacking", true);
            }
            attackCurrentCooldown = info.attackCooldown;
            StartListening();
            timeoutChangeDirection = TIMEOUT_CHANGE_DIRECTION_MAX;
            targetTimeout = 0;
            RandomTarget::ChangeTargetToRandom(machine, targetPosition, contactFilter);
            return;
        }
    }
    // A search that gives up sends the machine to Idle; the rest of this step still runs.
    if (PlaneDistance(machine.character->position, targetPosition) < kArrived) {
        RandomTarget::ChangeTargetToRandom(machine, targetPosition, contactFilter);
        targetTimeout = 0;
    }
    targetTimeout += deltaTime;
    if (targetTimeout > TARGET_TIMEOUT_MAX) {
        targetTimeout = 0;
        RandomTarget::ChangeTargetToRandom(machine, targetPosition, contactFilter);
    }
    timeoutChangeDirection += deltaTime;
    const float step = info.attackWalkSpeed * deltaTime;
    if (timeoutChangeDirection > TIMEOUT_CHANGE_DIRECTION_MAX) {
        machine.MoveCharacter(targetPosition, step);
        timeoutChangeDirection = 0;
    } else {
        machine.MoveCharacterWithoutChangingDirection(targetPosition, step);
    }
}

}  // namespace BrindleMark::NPC::Enemies
