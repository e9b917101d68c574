#pragma once

#include "dungeon/enemies/AttackStateBase.h"

namespace BrindleMark::NPC::Enemies {

// The shadow boss hunting: it follows the player within the activation distance and strikes
// within reach; it never gives up by itself, only a lit torchlight stops it.
class BossShadowAttackState : public AttackStateBase {
public:
    BossShadowAttackState() : AttackStateBase(true) {}

    // Takes the fight flag of the machine as it is now.
    void Enter(EnemyStateMachine& machine) override;
    void FixedUpdate(float deltaTime, EnemyStateMachine& machine) override;

    // Stops listening, cowers and rests in Idle.
    void BossShadowWasConfusedByTorchlight(EnemyStateMachine& machine);

private:
    bool attackAllowed = false;
};

}  // namespace BrindleMark::NPC::Enemies
