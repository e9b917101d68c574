/*
 * Switches the skeleton's attack flag off before the common death sets its trigger, so the
 * animator never sees both together from here.
 */
#include "dungeon/enemies/DeathStateSkeleton.h"

#include "dungeon/enemies/EnemyStateMachine.h"
#include "platform/animation/Animator.h"

namespace BrindleMark::NPC::Enemies {

void DeathStateSkeleton::Enter(EnemyStateMachine& machine) {
    if (engine::Animator* animator = machine.Animator()) animator->SetBool("isAttacking", false);
    DeathState::Enter(machine);
}

}  // namespace BrindleMark::NPC::Enemies
