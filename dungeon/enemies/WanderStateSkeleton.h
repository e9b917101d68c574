#pragma once

#include "dungeon/enemies/State.h"
#include "platform/engine/Math.h"
#include "platform/physics/ContactFilter2D.h"

namespace BrindleMark::NPC::Enemies {

// The skeleton's wandering: at its attack speed, turning to face its target at most every
// 0.2 s and at once after a new target.
class WanderStateSkeleton : public State {
public:
    static constexpr float TARGET_TIMEOUT_MAX = 10.0f;
    static constexpr float TIMEOUT_CHANGE_DIRECTION_MAX = 0.2f;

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
    float timeoutChangeDirection = 0;
};

}  // namespace BrindleMark::NPC::Enemies
