/*
 * Sets up the shadow boss's machine by naming Attack as the state type handed to the base
 * constructor and by filling the state table.
 */
#include "dungeon/bosses/BossShadowStateMachine.h"

#include "dungeon/bosses/BossShadowAttackState.h"
#include "dungeon/bosses/BossShadowIdleState.h"
#include "dungeon/enemies/DeathState.h"

namespace BrindleMark::NPC::Enemies {

BossShadowStateMachine::BossShadowStateMachine(Enemy& enemy, std::shared_ptr<const EnemyInfo> enemyInfo,
                                               engine::Collider2D* collider, engine::Rigidbody2D* rigidbody,
                                               engine::Animator* animator)
    : EnemyStateMachineWithFightWaiting(enemy, std::move(enemyInfo), collider, rigidbody, animator, StateType::Attack,
                                        false) {}

void BossShadowStateMachine::SetBotStates() {
    // Attack has to be in the table because the constructor names it, and Idle because
    // BossShadowAttackState changes to it when the torchlight scares the boss.
    stateDictionary[StateType::Attack] = std::make_unique<BossShadowAttackState>();
    stateDictionary[StateType::Idle] = std::make_unique<BossShadowIdleState>();
    stateDictionary[StateType::Death] = std::make_unique<DeathState>();
}

}  // namespace BrindleMark::NPC::Enemies
