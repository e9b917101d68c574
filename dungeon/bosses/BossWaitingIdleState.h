#pragma once

#include "dungeon/enemies/State.h"

namespace BrindleMark::NPC::Enemies {

class EnemyStateMachineWithFightWaiting;

// A waiting boss resting, facing down: back to Attack after timeToIdle, or at once the first time
// ever it finds the fight allowed. The ghost and the shadow rest so.
class BossWaitingIdleState : public State {
public:
    StateType Type() const override { return StateType::Idle; }
    void Enter(EnemyStateMachine& machine) override;
    void FixedUpdate(float deltaTime, EnemyStateMachine& machine) override;

private:
    float currentIdleTime = 0;
    EnemyStateMachineWithFightWaiting* bossContext = nullptr;
    // Never reset: the fight's start cuts one rest short, later rests run their time.
    bool lastFrameStateMachineAllowAttack = false;
};

}  // namespace BrindleMark::NPC::Enemies
