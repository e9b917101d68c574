#pragma once

#include "dungeon/enemies/State.h"

namespace BrindleMark::NPC::Enemies {

// The skeleton's idle: as the plain one, its attack pose dropped on entering.
class IdleStateSkeleton : public State {
public:
    StateType Type() const override { return StateType::Idle; }
    void Enter(EnemyStateMachine& machine) override;
    void FixedUpdate(float deltaTime, EnemyStateMachine& machine) override;

    float CurrentIdleTime() const { return currentIdleTime; }

private:
    float currentIdleTime = 0;
};

}  // namespace BrindleMark::NPC::Enemies
