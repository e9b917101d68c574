#include "dungeon/enemies/AttackStateRam.h"

#include <cmath>

#include "core/audio/AudioManager.h"
#include "dungeon/enemies/Enemy.h"
#include "dungeon/enemies/EnemyStateMachine.h"
#include "dungeon/enemies/PlayerDistance.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"

namespace BrindleMark::NPC::Enemies {

namespace {

constexpr float kShortest = 1e-5f;

engine::Vector3 Unit(const engine::Vector3& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length <= kShortest ? engine::Vector3{} : engine::Vector3{v.x / length, v.y / length, v.z / length};
}

}  // namespace

void AttackStateRam::Enter(EnemyStateMachine& machine) {
    AttackStateBase::Enter(machine);
    madeOneAttack = false;
}

void AttackStateRam::FixedUpdate(float deltaTime, EnemyStateMachine& machine) {
    if (!CommonStart(deltaTime, machine)) return;
    if (attackCurrentCooldown <= 0 && madeOneAttack) {
        StopListening();
        machine.ChangeStateTo(StateType::Idle);
        return;
    }
    engine::Vector3 pivot;
    Enemy* enemy = machine.CharacterMonobehavior();
    if (!PlayerPivot(pivot) || !enemy) return;
    const engine::Vector3 at = enemy->transform().position();
    const EnemyInfo& info = machine.Info();
    const float d = PlayerDistance(machine);
    const float step = info.attackWalkSpeed * deltaTime;
    if (attackCurrentCooldown <= 0 && d <= info.distToPlayerToAttackActivation && gettingCloserAfterAttackTime < 0) {
        if (engine::Animator* animator = machine.Animator()) {
            animator->SetBool("isWalking", false);
            animator->SetTrigger("Attack");
        }
        attackCurrentCooldown = info.attackCooldown;
        gettingCloserAfterAttackTime = info.attackCooldown + GETTING_CLOSER_AFTER_ATTACK_TIME;
        StartListening();
        direction = Unit(pivot - at);
        madeOneAttack = true;
        const SoundName sound = info.GetAttackSound();
        if (sound != SoundName::None)
            if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
        return;
    }
    if (d > kHoldWithin && attackCurrentCooldown <= 0) {
        machine.MoveCharacter(pivot, step);
        direction = Unit(pivot - enemy->transform().position());
    } else if (attackCurrentCooldown > 0) {
        machine.MoveCharacter(at + direction, step);
    }
}

}  // namespace BrindleMark::NPC::Enemies
