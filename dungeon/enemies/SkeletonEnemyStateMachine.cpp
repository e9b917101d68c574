/*
 * Fills the skeleton's machine with its behaviours. All four entries are skeleton variants, Death
 * included; the constructor only forwards to the base machine.
 */
#include "dungeon/enemies/SkeletonEnemyStateMachine.h"

#include <memory>

#include "dungeon/enemies/AttackStateSkeleton.h"
#include "dungeon/enemies/DeathStateSkeleton.h"
#include "dungeon/enemies/IdleStateSkeleton.h"
#include "dungeon/enemies/WanderStateSkeleton.h"

namespace BrindleMark::NPC::Enemies {

SkeletonEnemyStateMachine::SkeletonEnemyStateMachine(Enemy& enemy, std::shared_ptr<const EnemyInfo> enemyInfo,
                                                     engine::Collider2D* collider, engine::Rigidbody2D* rigidbody,
                                                     engine::Animator* animator, StateType stateType)
    : EnemyStateMachine(enemy, std::move(enemyInfo), collider, rigidbody, animator, stateType, true) {}

// The idle state inherits a timer that belongs to one enemy, so these objects can't be shared
// between machines. Kickback gets no entry here.
void SkeletonEnemyStateMachine::SetBotStates() {
    stateDictionary[StateType::Attack] = std::make_unique<AttackStateSkeleton>();
    stateDictionary[StateType::Idle] = std::make_unique<IdleStateSkeleton>();
    stateDictionary[StateType::Wander] = std::make_unique<WanderStateSkeleton>();
    stateDictionary[StateType::Death] = std::make_unique<DeathStateSkeleton>();
}

}  // namespace BrindleMark::NPC::Enemies
