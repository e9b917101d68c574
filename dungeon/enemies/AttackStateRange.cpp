#include "dungeon/enemies/AttackStateRange.h"

#include "core/steering/Kinematic.h"
#include "dungeon/enemies/EnemyStateMachine.h"
#include "dungeon/enemies/PlayerDistance.h"

namespace BrindleMark::NPC::Enemies {

void AttackStateRange::Enter(EnemyStateMachine& machine) {
    AttackStateBase::Enter(machine);
    if (machine.character) machine.character->Kick(machine.Body(), 0);
}

void AttackStateRange::FixedUpdate(float deltaTime, EnemyStateMachine& machine) {
    if (!CommonStart(deltaTime, machine)) return;
    if (attackCurrentCooldown > 0) return;
    StopListening();
    if (PlayerDistance(machine) < machine.Info().distToAttack)
        Strike(machine, true);
    else
        Approach(machine, deltaTime);
}

}  // namespace BrindleMark::NPC::Enemies
