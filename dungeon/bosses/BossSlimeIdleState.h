#pragma once

#include "dungeon/enemies/State.h"

namespace BrindleMark::NPC::Enemies {

class BossSlimeEnemyStateMachine;

// The slime boss waiting: facing down, doing nothing until the fight is decided and the player
// comes within the activation distance of its body.
class BossSlimeIdleState : public State {
public:
    StateType Type() const override { return StateType::Idle; }
    void Enter(EnemyStateMachine& machine) override;
    void FixedUpdate(float deltaTime, EnemyStateMachine& machine) override;

private:
    BossSlimeEnemyStateMachine* bossSlimeContext = nullptr;
};

}  // namespace BrindleMark::NPC::Enemies
