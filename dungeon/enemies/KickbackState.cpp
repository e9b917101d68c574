/*
 * Hands each physics step to the character's Kick; no change of state is made here.
 */
#include "dungeon/enemies/KickbackState.h"

#include "dungeon/enemies/EnemyStateMachine.h"

namespace BrindleMark::NPC::Enemies {

void KickbackState::FixedUpdate(float deltaTime, EnemyStateMachine& machine) {
    machine.character->Kick(machine.Body(), deltaTime);
}

}  // namespace BrindleMark::NPC::Enemies
