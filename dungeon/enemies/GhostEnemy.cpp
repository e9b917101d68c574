/*
 * Plugs the ghost's own state machine into the common enemy, starting it in the Wander state.
 */
#include "dungeon/enemies/GhostEnemy.h"

#include "dungeon/enemies/GhostEnemyStateMachine.h"
#include "platform/engine/ComponentRegistry.h"

namespace BrindleMark::NPC::Enemies {

// The caller owns the new machine, which still has to be initialized before it has a current
// state.
std::unique_ptr<EnemyStateMachine> GhostEnemy::GetEnemyStateMachine() {
    return std::make_unique<GhostEnemyStateMachine>(*this, enemyInfo, characterCollider.get(), rigidBody2D.get(),
                                                    animator.get(), StateType::Wander);
}

HOLLOWMERE_REGISTER_COMPONENT(GhostEnemy)

}  // namespace BrindleMark::NPC::Enemies
