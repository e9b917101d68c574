/*
 * Runs the slime boss's strike on data that Enter copies from the machine: the fight flag and the
 * check points. FixedUpdate goes back to Idle when the flag is off or the player is too far;
 * otherwise it counts the cooldown down and strikes when that is over and the player is in reach.
 */
#include "dungeon/bosses/BossSlimeAttackState.h"

#include <algorithm>
#include <limits>

#include "core/audio/AudioManager.h"
#include "core/steering/Kinematic.h"
#include "dungeon/enemies/PlayerDistance.h"
#include "platform/animation/Animator.h"

namespace BrindleMark::NPC::Enemies {

void BossSlimeAttackState::Enter(EnemyStateMachine& machine) {
    AttackStateBase::Enter(machine);
    const auto* slime = dynamic_cast<const BossSlimeEnemyStateMachine*>(&machine);
    // A machine of another type gives false and no points, so the next FixedUpdate changes to
    // Idle.
    closeRangeAttackActive = slime && slime->closeRangeAttackActive;
    pointsFromWhichDistanceToPlayerCheck =
        slime ? slime->GetPointsFromWhichDistanceToPlayerCheck() : BossSlimeEnemyStateMachine::Points{};
}

float BossSlimeAttackState::GetDistanceFromPlayer() const {
    // Starting from the largest float makes a missing player count as out of range; empty points
    // are skipped.
    float nearest = std::numeric_limits<float>::max();
    engine::Vector3 pivot;
    if (!PlayerPivot(pivot)) return nearest;
    for (const engine::Ref<engine::GameObject>& point : pointsFromWhichDistanceToPlayerCheck)
        if (point) nearest = std::min(nearest, PlaneDistance(point->transform().position(), pivot));
    return nearest;
}

void BossSlimeAttackState::FixedUpdate(float deltaTime, EnemyStateMachine& machine) {
    if (!closeRangeAttackActive) {
        StopListening();
        machine.ChangeStateTo(StateType::Idle);
        return;
    }
    const float distance = GetDistanceFromPlayer();
    attackCurrentCooldown = std::max(kCooldownFloor, attackCurrentCooldown - deltaTime);
    const EnemyInfo& info = machine.Info();
    if (distance > info.distToPlayerToAttackActivation + info.distToPlayerToAttackActivationHysteresisOffset) {
        StopListening();
        machine.ChangeStateTo(StateType::Idle);
        return;
    }
    if (attackCurrentCooldown > 0) return;
    // The previous strike's listening ends with its cooldown, even if the player has left reach. A
    // distance equal to distToAttack brings no new strike.
    StopListening();
    if (distance >= info.distToAttack) return;
    if (engine::Animator* animator = machine.Animator()) {
        animator->SetTrigger("Attack");
        animator->SetBool("isWalking", false);
    }
    // The target is a point one unit below the boss, so the direction does not depend on where the
    // player stands.
    machine.SetDirecton(machine.character->position + engine::Vector3{0, -1, 0});
    attackCurrentCooldown = info.attackCooldown;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::BossSlimeAttack);
    StartListening();
}

}  // namespace BrindleMark::NPC::Enemies
