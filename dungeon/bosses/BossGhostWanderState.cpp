/*
 * Moves the ghost boss towards a random target and then hands back to Attack. Enter prepares the
 * filter before RandomTarget picks the spot, and FixedUpdate checks arrival, then the timeout,
 * before it moves.
 */
#include "dungeon/bosses/BossGhostWanderState.h"

#include "core/steering/Kinematic.h"
#include "dungeon/enemies/EnemyStateMachine.h"
#include "dungeon/enemies/PlayerDistance.h"
#include "dungeon/enemies/RandomTarget.h"
#include "platform/animation/Animator.h"

namespace BrindleMark::NPC::Enemies {

bool BossGhostWanderState::ChangeTargetToRandom(EnemyStateMachine& machine) {
    return RandomTarget::ChangeTargetToRandom(machine, targetPosition, contactFilter);
}

engine::Vector3 BossGhostWanderState::GetRandomPosition(const engine::Vector3& point, float multiplier) {
    return RandomTarget::GetRandomPosition(point, multiplier);
}

void BossGhostWanderState::Enter(EnemyStateMachine& machine) {
    if (engine::Animator* animator = machine.Animator()) animator->SetBool("isWalking", true);
    targetTimeout = 0;
    contactFilter = RandomTarget::ImpassableFilter();
    // Giving up already sent the machine to Idle.
    ChangeTargetToRandom(machine);
}

void BossGhostWanderState::FixedUpdate(float deltaTime, EnemyStateMachine& machine) {
    const EnemyInfo& info = machine.Info();
    // Arrival is strict: with a limit of 0.5, a distance of 0.4 has arrived and 0.5 has not.
    if (PlaneDistance(machine.character->position, targetPosition) < info.wanderDistanceToChangeTarget) {
        machine.ChangeStateTo(StateType::Attack);
        return;
    }
    // Ends a walk whose target is not reached in time, so the boss cannot stay in Wander for good.
    targetTimeout += deltaTime;
    if (targetTimeout > TARGET_TIMEOUT_MAX) {
        machine.ChangeStateTo(StateType::Attack);
        return;
    }
    // Speed times step is the distance for this update: 2 units a second over 0.02 s is 0.04.
    machine.MoveCharacter(targetPosition, info.wanderWalkSpeed * deltaTime);
}

}  // namespace BrindleMark::NPC::Enemies
