#include "dungeon/enemies/AttackStateBug.h"

#include <cmath>

#include "dungeon/enemies/Enemy.h"
#include "dungeon/enemies/EnemyStateMachine.h"
#include "dungeon/enemies/PlayerDistance.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"

namespace BrindleMark::NPC::Enemies {

void AttackStateBug::FixedUpdate(float deltaTime, EnemyStateMachine& machine) {
    if (!CommonStart(deltaTime, machine)) return;
    if (attackCurrentCooldown <= 0) StopListening();
    engine::Vector3 pivot;
    Enemy* enemy = machine.CharacterMonobehavior();
    if (!PlayerPivot(pivot) || !enemy) return;
    const engine::Vector3 at = enemy->transform().position();
    const float ax = std::abs(pivot.x - at.x);
    const float ay = std::abs(pivot.y - at.y);
    alignedHorizontallyOrVertically = ax < kAligned || ay < kAligned;
    const EnemyInfo& info = machine.Info();
    const float d = PlayerDistance(machine);
    engine::Animator* animator = machine.Animator();
    if (alignedHorizontallyOrVertically) {
        if (attackCurrentCooldown <= 0 && d < info.distToAttack) {
            if (animator) {
                animator->SetTrigger("Attack");
                animator->SetBool("isWalking", false);
            }
            machine.SetDirecton(pivot);
            attackCurrentCooldown = info.attackCooldown;
            StartListening();
        } else if (d >= info.distToAttack) {
            Approach(machine, deltaTime);
        }
        return;
    }
    if (attackCurrentCooldown > 0) return;
    if (animator) animator->SetBool("isWalking", true);
    const engine::Vector3 target = ax > ay ? engine::Vector3{at.x, pivot.y, 0} : engine::Vector3{pivot.x, at.y, 0};
    machine.MoveCharacter(target, info.attackWalkSpeed * deltaTime);
}

}  // namespace BrindleMark::NPC::Enemies
