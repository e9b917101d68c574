#pragma once

#include "dungeon/enemies/State.h"

namespace BrindleMark::NPC::Enemies {

// The end of a life: the death animation, the loot on the ground and the body's release after
// DEATH_RELEASE_DELAY seconds. Nothing leaves it.
class DeathState : public State {
public:
    static constexpr float DEATH_RELEASE_DELAY = 5.0f;
    static constexpr float LOOT_PUSH = 15.0f;

    StateType Type() const override { return StateType::Death; }
    void FixedUpdate(float /*deltaTime*/, EnemyStateMachine& /*machine*/) override {}
    void Enter(EnemyStateMachine& machine) override;
};

}  // namespace BrindleMark::NPC::Enemies
