#include "dungeon/enemies/AttackStateSlime.h"

#include "dungeon/enemies/EnemyStateMachine.h"
#include "dungeon/enemies/PlayerDistance.h"

namespace BrindleMark::NPC::Enemies {

void AttackStateSlime::FixedUpdate(float deltaTime, EnemyStateMachine& machine) {
    if (!CommonStart(deltaTime, machine)) return;
    if (attackCurrentCooldown > 0) return;
    StopListening();
    if (PlayerDistance(machine) < machine.Info().distToAttack && gettingCloserAfterAttackTime < 0) {
        Strike(machine, false);
        gettingCloserAfterAttackTime = machine.Info().attackCooldown + GETTING_CLOSER_AFTER_ATTACK_TIME;
    } else {
        Approach(machine, deltaTime);
    }
}

}  // namespace BrindleMark::NPC::Enemies
