/*
 * Fills the ram's machine with its behaviours. Attack, Idle and Wander are the ram's own variants,
 * while Death is the common DeathState; the constructor only forwards to the base machine.
 */
#include "dungeon/enemies/RamEnemyStateMachine.h"

#include <memory>

#include "dungeon/enemies/AttackStateRam.h"
#include "dungeon/enemies/DeathState.h"
#include "dungeon/enemies/IdleStateRam.h"
#include "dungeon/enemies/WanderStateRam.h"

namespace BrindleMark::NPC::Enemies {

RamEnemyStateMachine::RamEnemyStateMachine(Enemy& enemy, std::shared_ptr<const EnemyInfo> enemyInfo,
                                           engine::Collider2D* collider, engine::Rigidbody2D* rigidbody,
                                           engine::Animator* animator, StateType stateType)
    : EnemyStateMachine(enemy, std::move(enemyInfo), collider, rigidbody, animator, stateType, true) {}

// IdleStateRam keeps a timer per enemy, so the objects are made anew for each machine. Kickback
// gets no entry here.
void RamEnemyStateMachine::SetBotStates() {
    stateDictionary[StateType::Attack] = std::make_unique<AttackStateRam>();
    stateDictionary[StateType::Idle] = std::make_unique<IdleStateRam>();
    stateDictionary[StateType::Wander] = std::make_unique<WanderStateRam>();
    stateDictionary[StateType::Death] = std::make_unique<DeathState>();
}

}  // namespace BrindleMark::NPC::Enemies
