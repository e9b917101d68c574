/*
 * Builds the ghost boss's machine with Attack as its starting state. The states name each other by
 * StateType: Attack leads to Wander or Idle, and Wander leads back to Attack.
 */
#include "dungeon/bosses/BossGhostStateMachine.h"

#include "dungeon/bosses/BossGhostAttackState.h"
#include "dungeon/bosses/BossGhostIdleState.h"
#include "dungeon/bosses/BossGhostWanderState.h"
#include "dungeon/enemies/DeathState.h"

namespace BrindleMark::NPC::Enemies {

BossGhostStateMachine::BossGhostStateMachine(Enemy& enemy, std::shared_ptr<const EnemyInfo> enemyInfo,
                                             engine::Collider2D* collider, engine::Rigidbody2D* rigidbody,
                                             engine::Animator* animator)
    : EnemyStateMachineWithFightWaiting(enemy, std::move(enemyInfo), collider, rigidbody, animator, StateType::Attack,
                                        false) {}

// Each StateType that a state changes to needs its entry here. BossGhostAttackState casts the
// machine back to BossGhostStateMachine to get the minion settings, so it belongs with this class.
void BossGhostStateMachine::SetBotStates() {
    stateDictionary[StateType::Attack] = std::make_unique<BossGhostAttackState>();
    stateDictionary[StateType::Idle] = std::make_unique<BossGhostIdleState>();
    stateDictionary[StateType::Wander] = std::make_unique<BossGhostWanderState>();
    stateDictionary[StateType::Death] = std::make_unique<DeathState>();
}

}  // namespace BrindleMark::NPC::Enemies
