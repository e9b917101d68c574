/*
 * Builds the wasp's state machine from the enemy's own info, collider, body and animator, with
 * Wander as its starting state, and registers the component.
 */
#include "dungeon/enemies/WaspEnemy.h"

#include "dungeon/enemies/WaspEnemyStateMachine.h"
#include "platform/engine/ComponentRegistry.h"

namespace BrindleMark::NPC::Enemies {

std::unique_ptr<EnemyStateMachine> WaspEnemy::GetEnemyStateMachine() {
    return std::make_unique<WaspEnemyStateMachine>(*this, enemyInfo, characterCollider.get(), rigidBody2D.get(),
                                                   animator.get(), StateType::Wander);
}

HOLLOWMERE_REGISTER_COMPONENT(WaspEnemy)

}  // namespace BrindleMark::NPC::Enemies
