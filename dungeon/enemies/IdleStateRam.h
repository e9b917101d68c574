#pragma once

#include "dungeon/enemies/State.h"

namespace BrindleMark::NPC::Enemies {

// The ram's idle: after a charge it cannot attack from here before 2 s of idling; it still
// wanders off after the kind's idle time.
class IdleStateRam : public State {
public:
    static constexpr float RAM_IDLE_MIN_TIME_WHEN_CLOSE_TO_PLAYER = 2.0f;

    StateType Type() const override { return StateType::Idle; }
    void Enter(EnemyStateMachine& machine) override;
    void FixedUpdate(float deltaTime, EnemyStateMachine& machine) override;

    float CurrentIdleTime() const { return currentIdleTime; }

private:
    float currentIdleTime = 0;
};

}  // namespace BrindleMark::NPC::Enemies
