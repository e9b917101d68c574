#pragma once

#include "platform/engine/Math.h"
#include "platform/physics/ContactFilter2D.h"

namespace BrindleMark::NPC::Enemies {

class EnemyStateMachine;

// The random-target search of the wandering states, the skeleton's dodging and the ghost boss:
// a reachable point near the enemy, or the machine sent to Idle.
class RandomTarget {
public:
    static constexpr int kTries = 3;
    static constexpr float kStepAwayAbove = 0.6f;
    static constexpr float kUncheckedAbove = 0.3f;

    // The impassable layers, trigger colliders left out.
    static engine::ContactFilter2D ImpassableFilter();
    // point + multiplier x a uniformly random point of the unit disc (z 0).
    static engine::Vector3 GetRandomPosition(const engine::Vector3& point, float multiplier);
    // True with target set; false when the machine was changed to Idle instead.
    static bool ChangeTargetToRandom(EnemyStateMachine& machine, engine::Vector3& target,
                                     const engine::ContactFilter2D& filter);
};

}  // namespace BrindleMark::NPC::Enemies
