#pragma once

#include <cstdint>
#include <vector>

#include "dungeon/enemies/BulletPositionAndDirection.h"
#include "dungeon/enemies/RangedAttackSensorController.h"

namespace BrindleMark::NPC::Enemies {

// A random pattern of turning bullets per attack event, whatever the facing; the bullets are
// children of the enemy and follow it.
class EnemyAttackRangeMultipleDirectionMultipleStartPointsSensorController : public RangedAttackSensorController {
public:
    // Those of the base, "positionAndDirections": [{"rotation", "speed", "pos", "angle"}].
    void Configure(const engine::ConfigNode& fields) override;
    void HandleAttackAnimationStart(Direction dir, int32_t frame) override;
    void OnSensorTriggerEnter2D(Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;

    // None (logged) when there is no pattern or the pick is malformed.
    const BulletPositionAndDirection* GetBulletPattern() const;

    std::vector<BulletPositionAndDirection> positionAndDirections;
};

}  // namespace BrindleMark::NPC::Enemies
