#pragma once

#include "dungeon/enemies/State.h"

namespace BrindleMark::NPC::Enemies {

// The bug boss resting after its strikes, facing down, for timeToIdle; then it attacks again.
class BossBugIdleState : public State {
public:
    StateType Type() const override { return StateType::Idle; }
    void Enter(EnemyStateMachine& machine) override;
    void FixedUpdate(float deltaTime, EnemyStateMachine& machine) override;

private:
    float currentIdleTime = 0;
};

}  // namespace BrindleMark::NPC::Enemies
