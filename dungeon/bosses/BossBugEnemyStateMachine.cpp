/*
 * Sets up the bug boss's machine with Wander as its starting state and one state object for each
 * StateType it uses.
 */
#include "dungeon/bosses/BossBugEnemyStateMachine.h"

#include "dungeon/bosses/BossBugAttackState.h"
#include "dungeon/bosses/BossBugIdleState.h"
#include "dungeon/enemies/DeathState.h"
#include "dungeon/enemies/WanderState.h"

namespace BrindleMark::NPC::Enemies {

BossBugEnemyStateMachine::BossBugEnemyStateMachine(Enemy& enemy, std::shared_ptr<const EnemyInfo> enemyInfo,
                                                   engine::Collider2D* collider, engine::Rigidbody2D* rigidbody,
                                                   engine::Animator* animator)
    : EnemyStateMachine(enemy, std::move(enemyInfo), collider, rigidbody, animator, StateType::Wander, true) {}

// The states find each other by StateType: BossBugIdleState asks for Attack when its rest ends, so
// that key must be filled here. The dictionary owns the state objects.
void BossBugEnemyStateMachine::SetBotStates() {
    stateDictionary[StateType::Attack] = std::make_unique<BossBugAttackState>();
    stateDictionary[StateType::Idle] = std::make_unique<BossBugIdleState>();
    stateDictionary[StateType::Wander] = std::make_unique<WanderState>();
    stateDictionary[StateType::Death] = std::make_unique<DeathState>();
}

}  // namespace BrindleMark::NPC::Enemies
