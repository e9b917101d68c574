#include "dungeon/bosses/BossWaspEnemyStateMachine.h"

#include "dungeon/bosses/BossWaspAttackState.h"
#include "dungeon/bosses/BossWaspIdleState.h"
#include "dungeon/enemies/DeathState.h"

namespace BrindleMark::NPC::Enemies {

BossWaspEnemyStateMachine::BossWaspEnemyStateMachine(Enemy& enemy, std::shared_ptr<const EnemyInfo> enemyInfo,
                                                     engine::Collider2D* collider, engine::Rigidbody2D* rigidbody,
                                                     engine::Animator* animator)
    : EnemyStateMachineWithFightWaiting(enemy, std::move(enemyInfo), collider, rigidbody, animator, StateType::Idle,
                                        false) {}

void BossWaspEnemyStateMachine::SetBotStates() {
    stateDictionary[StateType::Idle] = std::make_unique<BossWaspIdleState>();
    stateDictionary[StateType::Attack] = std::make_unique<BossWaspAttackState>();
    stateDictionary[StateType::Death] = std::make_unique<DeathState>();
}

}  // namespace BrindleMark::NPC::Enemies
