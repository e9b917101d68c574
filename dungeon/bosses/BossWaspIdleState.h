#pragma once

#include "dungeon/enemies/State.h"

namespace BrindleMark::NPC::Enemies {

class BossWaspEnemyStateMachine;

// The wasp boss resting, facing down: at least idleTimeWait seconds, then until the fight is on
// and the player comes within the activation distance of its body.
class BossWaspIdleState : public State {
public:
    static constexpr float idleTimeWait = 5.0f;

    StateType Type() const override { return StateType::Idle; }
    void Enter(EnemyStateMachine& machine) override;
    void FixedUpdate(float deltaTime, EnemyStateMachine& machine) override;

private:
    float currentIdleTimeWait = 0;
    BossWaspEnemyStateMachine* contextStateMachine = nullptr;
};

}  // namespace BrindleMark::NPC::Enemies
