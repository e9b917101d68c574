#include "dungeon/enemies/AttackState.h"

#include "dungeon/enemies/EnemyStateMachine.h"
#include "dungeon/enemies/PlayerDistance.h"

namespace BrindleMark::NPC::Enemies {

void AttackState::FixedUpdate(float deltaTime, EnemyStateMachine& machine) {
    if (!CommonStart(deltaTime, machine)) return;
    if (attackCurrentCooldown > 0) return;
    StopListening();
    if (PlayerDistance(machine) < machine.Info().distToAttack)
        Strike(machine, false);
    else
        Approach(machine, deltaTime);
}

}  // namespace BrindleMark::NPC::Enemies
