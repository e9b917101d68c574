#include "dungeon/bosses/BossWaspIdleState.h"

#include "core/steering/Kinematic.h"
#include "dungeon/bosses/BossWaspEnemyStateMachine.h"
#include "dungeon/enemies/PlayerDistance.h"
#include "platform/animation/Animator.h"

namespace BrindleMark::NPC::Enemies {

void BossWaspIdleState::Enter(EnemyStateMachine& machine) {
    if (engine::Animator* animator = machine.Animator()) animator->SetTrigger("idle");
    machine.SetDirecton(machine.character->position + engine::Vector3{0, -1, 0});
    currentIdleTimeWait = 0;
    contextStateMachine = dynamic_cast<BossWaspEnemyStateMachine*>(&machine);
}

void BossWaspIdleState::FixedUpdate(float deltaTime, EnemyStateMachine& machine) {
    currentIdleTimeWait += deltaTime;
    if (currentIdleTimeWait < idleTimeWait || !contextStateMachine || !contextStateMachine->attackAllowed) return;
    if (PlayerDistance(machine) < machine.Info().distToPlayerToAttackActivation)
        machine.ChangeStateTo(StateType::Attack);
}

}  // namespace BrindleMark::NPC::Enemies
