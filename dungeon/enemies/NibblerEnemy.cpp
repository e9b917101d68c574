/*
 * Builds the nibbler's state machine, starting in Wander, and registers the component.
 */
#include "dungeon/enemies/NibblerEnemy.h"

#include "dungeon/enemies/NibblerEnemyStateMachine.h"
#include "platform/engine/ComponentRegistry.h"

namespace BrindleMark::NPC::Enemies {

std::unique_ptr<EnemyStateMachine> NibblerEnemy::GetEnemyStateMachine() {
    // Collider, body and animator go over as raw pointers, so they must outlive the machine.
    return std::make_unique<NibblerEnemyStateMachine>(*this, enemyInfo, characterCollider.get(), rigidBody2D.get(),
                                                      animator.get(), StateType::Wander);
}

HOLLOWMERE_REGISTER_COMPONENT(NibblerEnemy)

}  // namespace BrindleMark::NPC::Enemies
