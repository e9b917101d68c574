#include "dungeon/enemies/AttackStateNibbler.h"

#include "dungeon/enemies/EnemyStateMachine.h"
#include "dungeon/enemies/PlayerDistance.h"

namespace BrindleMark::NPC::Enemies {

void AttackStateNibbler::FixedUpdate(float deltaTime, EnemyStateMachine& machine) {
    if (!CommonStart(deltaTime, machine)) return;
    if (attackCurrentCooldown > 0) return;
    StopListening();
    const float d = PlayerDistance(machine);
    if (d < machine.Info().distToAttack && gettingCloserAfterAttackTime < 0) {
        Strike(machine, false);
        gettingCloserAfterAttackTime = machine.Info().attackCooldown + GETTING_CLOSER_AFTER_ATTACK_TIME;
    } else if (d > kHoldWithin) {
        Approach(machine, deltaTime);
    }
}

}  // namespace BrindleMark::NPC::Enemies
