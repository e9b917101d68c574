#include "dungeon/bosses/BossBugAttackState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/audio/AudioManager.h"
#include "dungeon/enemies/Enemy.h"
#include "dungeon/enemies/EnemyStateMachine.h"
#include "dungeon/enemies/PlayerDistance.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace BrindleMark::NPC::Enemies {

namespace {

// Where the boss stands in the scene; the body's position without an enemy object.
engine::Vector3 BossPosition(const EnemyStateMachine& machine) {
    if (const Enemy* enemy = machine.CharacterMonobehavior()) return enemy->transform().position();
    return machine.character ? machine.character->position : engine::Vector3{};
}

}  // namespace

void BossBugAttackState::Enter(EnemyStateMachine& machine) {
    AttackStateBase::Enter(machine);
    drawingTogetherWasInPreviousUpdate = false;
    currentTimesAttackUntilChangeToIdleState = 0;
}

void BossBugAttackState::FixedUpdate(float deltaTime, EnemyStateMachine& machine) {
    attackCurrentCooldown = std::max(kCooldownFloor, attackCurrentCooldown - deltaTime);
    const float distance = PlayerDistance(machine);
    const EnemyInfo& info = machine.Info();
    engine::Vector3 pivot;
    if (distance > info.distToPlayerToAttackActivation + info.distToPlayerToAttackActivationHysteresisOffset ||
        !PlayerPivot(pivot)) {
        drawingTogetherWasInPreviousUpdate = false;
        StopListening();
        machine.ChangeStateTo(StateType::Wander);
        return;
    }
    const bool ready = attackCurrentCooldown <= 0;
    if (ready) StopListening();
    const engine::Vector3 boss = BossPosition(machine);
    const float dx = pivot.x - boss.x;
    const float dy = pivot.y + OFFSET_Y_TARGET_POS.y - boss.y;
    alignedHorizontallyOrVertically = std::fabs(dx) < ALIGNED_TOLERANCE || std::fabs(dy) < ALIGNED_TOLERANCE;
    if (ready && !alignedHorizontallyOrVertically) {
        ComingCloserVerticallyOrHorizontaly(deltaTime, machine, pivot, boss);
        return;
    }
    const bool down = CheckDownDirection(machine);
    const float downReach = info.distToAttack + OFFSET_ATTACK_DOWN_DIRECTION;
    if (alignedHorizontallyOrVertically && down && ready && distance < downReach) {
        Attack(machine);
        return;
    }
    if (!alignedHorizontallyOrVertically) return;
    if (!down && ready && distance < info.distToAttack) {
        Attack(machine);
        return;
    }
    if (distance >= info.distToAttack) {
        ComingCloserStraightly(deltaTime, machine);
        return;
    }
    if (down && distance >= downReach) ComingCloserStraightly(deltaTime, machine);
}

void BossBugAttackState::Attack(EnemyStateMachine& machine) {
    drawingTogetherWasInPreviousUpdate = false;
    if (currentTimesAttackUntilChangeToIdleState >= TIMES_ATTACK_UNTIL_CHANGE_TO_IDLE_STATE) {
        machine.ChangeStateTo(StateType::Idle);
        return;
    }
    if (engine::Animator* animator = machine.Animator()) {
        animator->SetTrigger("Attack");
        animator->SetBool("isWalking", false);
    }
    engine::Vector3 pivot;
    if (PlayerPivot(pivot)) machine.SetDirecton(pivot);
    attackCurrentCooldown = machine.Info().attackCooldown;
    StartListening();
    ++currentTimesAttackUntilChangeToIdleState;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::BossBugAttack);
}

void BossBugAttackState::ComingCloserStraightly(float deltaTime, EnemyStateMachine& machine) {
    drawingTogetherWasInPreviousUpdate = true;
    Approach(machine, deltaTime);
}

engine::Vector3 BossBugAttackState::ComingCloserVerticallyOrHorizontaly(float deltaTime, EnemyStateMachine& machine,
                                                                        const engine::Vector3& playerPosition,
                                                                        const engine::Vector3& bossPosition) {
    drawingTogetherWasInPreviousUpdate = true;
    const bool fartherSideways =
        std::fabs(playerPosition.x - bossPosition.x) > std::fabs(playerPosition.y - bossPosition.y);
    const engine::Vector3 target = fartherSideways
                                       ? engine::Vector3{bossPosition.x, playerPosition.y + OFFSET_Y_TARGET_POS.y, 0}
                                       : engine::Vector3{playerPosition.x, bossPosition.y, 0};
    const int32_t oldDirection = GetCharacterDirection(machine);
    if (engine::Animator* animator = machine.Animator()) animator->SetBool("isWalking", true);
    machine.MoveCharacter(target, machine.Info().attackWalkSpeed * deltaTime);
    PreventCharacterFromChangingDirectionsEachFrame(machine, oldDirection, drawingTogetherWasInPreviousUpdate);
    return target;
}

bool BossBugAttackState::CheckDownDirection(EnemyStateMachine& machine) const {
    engine::Vector3 pivot;
    if (!PlayerPivot(pivot)) return true;
    const engine::Vector3 boss = BossPosition(machine);
    float vx = pivot.x - boss.x;
    float vy = pivot.y - boss.y;
    const float length = std::sqrt(vx * vx + vy * vy);
    if (length <= 1e-5f) {
        vx = 0;
        vy = 0;
    } else {
        vx /= length;
        vy /= length;
    }
    return std::fabs(vx) <= std::fabs(vy) && vy <= vx;
}

void BossBugAttackState::PreventCharacterFromChangingDirectionsEachFrame(EnemyStateMachine& machine,
                                                                         int32_t oldDirection, bool walkedBefore) {
    const float now = engine::Time::time();
    if (!walkedBefore || now - lastTimeCharacterMovedCloserToPlayerAndWeNotChangedDirection > DIRECTION_GUARD_SECONDS) {
        lastTimeCharacterMovedCloserToPlayerAndWeNotChangedDirection = now;
        return;
    }
    const int32_t direction = GetCharacterDirection(machine);
    if (direction != oldDirection && std::abs(direction) != std::abs(oldDirection))
        if (engine::Animator* animator = machine.Animator()) animator->SetInteger("direction", oldDirection);
}

int32_t BossBugAttackState::GetCharacterDirection(const EnemyStateMachine& machine) {
    const engine::Animator* animator = machine.Animator();
    return animator ? animator->GetInteger("direction") : 0;
}

}  // namespace BrindleMark::NPC::Enemies
