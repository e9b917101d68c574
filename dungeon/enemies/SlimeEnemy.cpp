/*
 * Builds the slime's state machine, starting in Wander, and registers the component.
 */
#include "dungeon/enemies/SlimeEnemy.h"

#include "dungeon/enemies/SlimeEnemyStateMachine.h"
#include "platform/engine/ComponentRegistry.h"

namespace BrindleMark::NPC::Enemies {

std::unique_ptr<EnemyStateMachine> SlimeEnemy::GetEnemyStateMachine() {
    // The machine gets raw pointers to collider, body and animator, so these must outlive it.
    return std::make_unique<SlimeEnemyStateMachine>(*this, enemyInfo, characterCollider.get(), rigidBody2D.get(),
                                                    animator.get(), StateType::Wander);
}

HOLLOWMERE_REGISTER_COMPONENT(SlimeEnemy)

}  // namespace BrindleMark::NPC::Enemies
