/*
 * Builds the skeleton's state machine, starting in Wander, and registers the component.
 */
#include "dungeon/enemies/SkeletonEnemy.h"

#include "dungeon/enemies/SkeletonEnemyStateMachine.h"
#include "platform/engine/ComponentRegistry.h"

namespace BrindleMark::NPC::Enemies {

std::unique_ptr<EnemyStateMachine> SkeletonEnemy::GetEnemyStateMachine() {
    // Collider, body and animator are passed as raw pointers and must stay alive as long as the
    // machine.
    return std::make_unique<SkeletonEnemyStateMachine>(*this, enemyInfo, characterCollider.get(), rigidBody2D.get(),
                                                       animator.get(), StateType::Wander);
}

HOLLOWMERE_REGISTER_COMPONENT(SkeletonEnemy)

}  // namespace BrindleMark::NPC::Enemies
