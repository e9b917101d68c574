/*
 * Builds the slime boss's state table from idle, attack and death states and has the base machine
 * begin in Idle.
 */
#include "dungeon/bosses/BossSlimeEnemyStateMachine.h"

#include "dungeon/bosses/BossSlimeAttackState.h"
#include "dungeon/bosses/BossSlimeIdleState.h"
#include "dungeon/enemies/DeathState.h"

namespace BrindleMark::NPC::Enemies {

BossSlimeEnemyStateMachine::BossSlimeEnemyStateMachine(Enemy& enemy, std::shared_ptr<const EnemyInfo> enemyInfo,
                                                       engine::Collider2D* collider, engine::Rigidbody2D* rigidbody,
                                                       engine::Animator* animator)
    : EnemyStateMachine(enemy, std::move(enemyInfo), collider, rigidbody, animator, StateType::Idle, false) {}

void BossSlimeEnemyStateMachine::SetBotStates() {
    // Every machine owns its own state objects through unique_ptr; they can't be shared between
    // bosses, because the idle state keeps a pointer to the machine that entered it.
    stateDictionary[StateType::Idle] = std::make_unique<BossSlimeIdleState>();
    stateDictionary[StateType::Attack] = std::make_unique<BossSlimeAttackState>();
    stateDictionary[StateType::Death] = std::make_unique<DeathState>();
}

}  // namespace BrindleMark::NPC::Enemies
