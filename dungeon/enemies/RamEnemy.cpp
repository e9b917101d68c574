/*
 * Builds the ram's state machine, starting in Wander, and registers the component.
 */
#include "dungeon/enemies/RamEnemy.h"

#include "dungeon/enemies/RamEnemyStateMachine.h"
#include "platform/engine/ComponentRegistry.h"

namespace BrindleMark::NPC::Enemies {

std::unique_ptr<EnemyStateMachine> RamEnemy::GetEnemyStateMachine() {
    // The machine gets raw pointers to collider, body and animator, so these must outlive it.
    return std::make_unique<RamEnemyStateMachine>(*this, enemyInfo, characterCollider.get(), rigidBody2D.get(),
                                                  animator.get(), StateType::Wander);
}

HOLLOWMERE_REGISTER_COMPONENT(RamEnemy)

}  // namespace BrindleMark::NPC::Enemies
