#pragma once

#include "dungeon/enemies/State.h"

namespace BrindleMark::NPC::Enemies {

// Stands for the kind's idle time, facing a point of the unit square at the world origin,
// then wanders; the player within the activation distance sends it to Attack.
class IdleState : public State {
public:
    StateType Type() const override { return StateType::Idle; }
    void Enter(EnemyStateMachine& machine) override;
    void FixedUpdate(float deltaTime, EnemyStateMachine& machine) override;

    float CurrentIdleTime() const { return currentIdleTime; }

private:
    float currentIdleTime = 0;
};

}  // namespace BrindleMark::NPC::Enemies
