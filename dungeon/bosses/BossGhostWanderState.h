#pragma once

#include "dungeon/enemies/State.h"
#include "platform/engine/Math.h"
#include "platform/physics/ContactFilter2D.h"

namespace BrindleMark::NPC::Enemies {

// The ghost boss drifting to a random spot between its attacks: back to Attack on arriving or
// after TARGET_TIMEOUT_MAX seconds. It does not look for the player meanwhile.
class BossGhostWanderState : public State {
public:
    static constexpr float TARGET_TIMEOUT_MAX = 7.0f;

    StateType Type() const override { return StateType::Wander; }
    void Enter(EnemyStateMachine& machine) override;
    void FixedUpdate(float deltaTime, EnemyStateMachine& machine) override;

    // False when it gave up and sent the machine to Idle.
    bool ChangeTargetToRandom(EnemyStateMachine& machine);
    static engine::Vector3 GetRandomPosition(const engine::Vector3& point, float multiplier);

    const engine::Vector3& TargetPosition() const { return targetPosition; }

private:
    engine::Vector3 targetPosition;
    engine::ContactFilter2D contactFilter;
    float targetTimeout = 0;
};

}  // namespace BrindleMark::NPC::Enemies
