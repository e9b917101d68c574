/*
 * Clears the animator's isAttacking flag, if there is an animator, then leaves the rest of
 * entering to the plain idle.
 */
#include "dungeon/enemies/IdleStateSkeleton.h"

#include "dungeon/enemies/EnemyStateMachine.h"
#include "platform/animation/Animator.h"

namespace BrindleMark::NPC::Enemies {

void IdleStateSkeleton::Enter(EnemyStateMachine& machine) {
    if (engine::Animator* animator = machine.Animator()) animator->SetBool("isAttacking", false);
    IdleState::Enter(machine);
}

}  // namespace BrindleMark::NPC::Enemies
