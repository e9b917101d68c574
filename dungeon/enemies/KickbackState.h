#pragma once

#include "dungeon/enemies/State.h"

namespace BrindleMark::NPC::Enemies {

// The slide after a hit. It keeps no data, so one instance serves every machine.
class KickbackState : public State {
public:
    StateType Type() const override { return StateType::Kickback; }
    void FixedUpdate(float deltaTime, EnemyStateMachine& machine) override;
    void Enter(EnemyStateMachine& /*machine*/) override {}
};

}  // namespace BrindleMark::NPC::Enemies
