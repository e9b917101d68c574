/*
 * Holds the slime boss at rest and hands over to Attack once the fight flag is set and the player
 * is near.
 */
#include "dungeon/bosses/BossSlimeIdleState.h"

#include "core/steering/Kinematic.h"
#include "dungeon/bosses/BossSlimeEnemyStateMachine.h"
#include "dungeon/enemies/PlayerDistance.h"
#include "platform/animation/Animator.h"

namespace BrindleMark::NPC::Enemies {

void BossSlimeIdleState::Enter(EnemyStateMachine& machine) {
    if (engine::Animator* animator = machine.Animator()) animator->SetTrigger("idle");
    machine.SetDirecton(machine.character->position + engine::Vector3{0, -1, 0});
    // The cast gives null for a machine of another type, and FixedUpdate then leaves the boss idle
    // for good.
    bossSlimeContext = dynamic_cast<BossSlimeEnemyStateMachine*>(&machine);
}

void BossSlimeIdleState::FixedUpdate(float /*deltaTime*/, EnemyStateMachine& machine) {
    if (!bossSlimeContext || !bossSlimeContext->closeRangeAttackActive) return;
    // The comparison is strict: a player exactly at the activation distance doesn't wake the boss.
    if (PlayerDistance(machine) < machine.Info().distToPlayerToAttackActivation)
        machine.ChangeStateTo(StateType::Attack);
}

}  // namespace BrindleMark::NPC::Enemies
