/*
 * Fills the nibbler's machine with its behaviours. The constructor only forwards to the base
 * machine; the state objects are made in SetBotStates, one per state type.
 */
#include "dungeon/enemies/NibblerEnemyStateMachine.h"

#include <memory>

#include "dungeon/enemies/AttackStateNibbler.h"
#include "dungeon/enemies/DeathState.h"
#include "dungeon/enemies/IdleState.h"
#include "dungeon/enemies/WanderState.h"

namespace BrindleMark::NPC::Enemies {

NibblerEnemyStateMachine::NibblerEnemyStateMachine(Enemy& enemy, std::shared_ptr<const EnemyInfo> enemyInfo,
                                                   engine::Collider2D* collider, engine::Rigidbody2D* rigidbody,
                                                   engine::Animator* animator, StateType stateType)
    : EnemyStateMachine(enemy, std::move(enemyInfo), collider, rigidbody, animator, stateType, true) {}

// Each machine needs fresh objects because IdleState, for one, keeps its timer in itself. Kickback
// gets no entry here.
void NibblerEnemyStateMachine::SetBotStates() {
    stateDictionary[StateType::Attack] = std::make_unique<AttackStateNibbler>();
    stateDictionary[StateType::Idle] = std::make_unique<IdleState>();
    stateDictionary[StateType::Wander] = std::make_unique<WanderState>();
    stateDictionary[StateType::Death] = std::make_unique<DeathState>();
}

}  // namespace BrindleMark::NPC::Enemies
