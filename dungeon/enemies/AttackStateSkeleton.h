#pragma once

#include "dungeon/enemies/AttackStateBase.h"
#include "platform/engine/Math.h"
#include "platform/physics/ContactFilter2D.h"

namespace BrindleMark::NPC::Enemies {

// The skeletons' attack: a strike within reach, and between strikes it dodges about between
// random points at its attack speed, also while its cooldown runs.
class AttackStateSkeleton : public AttackStateBase {
public:
    static constexpr float TARGET_TIMEOUT_MAX = 10.0f;
    static constexpr float TIMEOUT_CHANGE_DIRECTION_MAX = 0.2f;
    static constexpr float kArrived = 0.5f;

    AttackStateSkeleton();
    void Enter(EnemyStateMachine& machine) override;
    void FixedUpdate(float deltaTime, EnemyStateMachine& machine) override;

    const engine::Vector3& TargetPosition() const { return targetPosition; }

protected:
    void OnGiveUp(EnemyStateMachine& machine) override;

private:
    float targetTimeout = 0;
    engine::Vector3 targetPosition;
    engine::ContactFilter2D contactFilter;
    float timeoutChangeDirection = 0;
};

}  // namespace BrindleMark::NPC::Enemies
