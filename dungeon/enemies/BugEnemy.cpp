/*
 * Gives a bug its own kind of state machine, starting in Wander, by overriding the factory that
 * Enemy::Start calls before it initializes the machine.
 */
#include "dungeon/enemies/BugEnemy.h"

#include "dungeon/enemies/BugEnemyStateMachine.h"
#include "platform/engine/ComponentRegistry.h"

namespace BrindleMark::NPC::Enemies {

std::unique_ptr<EnemyStateMachine> BugEnemy::GetEnemyStateMachine() {
    return std::make_unique<BugEnemyStateMachine>(*this, enemyInfo, characterCollider.get(), rigidBody2D.get(),
                                                  animator.get(), StateType::Wander);
}

HOLLOWMERE_REGISTER_COMPONENT(BugEnemy)

}  // namespace BrindleMark::NPC::Enemies
