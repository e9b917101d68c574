#pragma once

#include "dungeon/enemies/State.h"
#include "platform/engine/Math.h"
#include "platform/physics/ContactFilter2D.h"

namespace BrindleMark::NPC::Enemies {

// Walks between random reachable points near the enemy at its wander speed, a new one on
// arrival and every 10 s of wandering; the player within the activation distance sends it to Attack.
class WanderState : public State {
public:
    static constexpr float TARGET_TIMEOUT_MAX = 10.0f;

    StateType Type() const override { return StateType::Wander; }
    void Enter(EnemyStateMachine& machine) override;
    void FixedUpdate(float deltaTime, EnemyStateMachine& machine) override;

    // False when it gave up and sent the machine to Idle.
    bool ChangeTargetToRandom(EnemyStateMachine& machine);
    static engine::Vector3 GetRandomPosition(const engine::Vector3& point, float multiplier);

    const engine::Vector3& TargetPosition() const { return targetPosition; }
    // Wandering time since the last forced target; arriving does not reset it.
    float TargetTimeout() const { return targetTimeout; }

private:
    engine::Vector3 targetPosition;
    engine::ContactFilter2D contactFilter;
    float targetTimeout = 0;
};

}  // namespace BrindleMark::NPC::Enemies
