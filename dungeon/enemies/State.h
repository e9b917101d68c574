#pragma once

#include "dungeon/enemies/StateType.h"

namespace BrindleMark::NPC::Enemies {

class EnemyStateMachine;

// One behaviour of an enemy. A state keeps its own per-enemy data (timers, targets), so every
// machine holds its own state objects; only a state without data may be shared.
class State {
public:
    virtual ~State() = default;

    virtual StateType Type() const = 0;
    // One physics step of this state.
    virtual void FixedUpdate(float deltaTime, EnemyStateMachine& machine) = 0;
    // Called on every change into this state, also from the state itself.
    virtual void Enter(EnemyStateMachine& machine) = 0;
};

}  // namespace BrindleMark::NPC::Enemies
