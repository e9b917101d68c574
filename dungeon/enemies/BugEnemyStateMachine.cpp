/*
 * Fills the state table of the shared machine with the bug's set, in which the attack is the bug's
 * own state and the other three are general ones.
 */
#include "dungeon/enemies/BugEnemyStateMachine.h"

#include <memory>

#include "dungeon/enemies/AttackStateBug.h"
#include "dungeon/enemies/DeathState.h"
#include "dungeon/enemies/IdleState.h"
#include "dungeon/enemies/WanderState.h"

namespace BrindleMark::NPC::Enemies {

BugEnemyStateMachine::BugEnemyStateMachine(Enemy& enemy, std::shared_ptr<const EnemyInfo> enemyInfo,
                                           engine::Collider2D* collider, engine::Rigidbody2D* rigidbody,
                                           engine::Animator* animator, StateType stateType)
    : EnemyStateMachine(enemy, std::move(enemyInfo), collider, rigidbody, animator, stateType, true) {}

// Assigning by key means that a repeated call replaces the states and destroys the former ones. A
// state type not named here gets no entry from this override.
void BugEnemyStateMachine::SetBotStates() {
    stateDictionary[StateType::Attack] = std::make_unique<AttackStateBug>();
    stateDictionary[StateType::Idle] = std::make_unique<IdleState>();
    stateDictionary[StateType::Wander] = std::make_unique<WanderState>();
    stateDictionary[StateType::Death] = std::make_unique<DeathState>();
}

}  // namespace BrindleMark::NPC::Enemies
