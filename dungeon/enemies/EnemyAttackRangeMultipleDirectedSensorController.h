#pragma once

#include <cstdint>
#include <vector>

#include "dungeon/enemies/EnemyAttackRangeSensorController.h"

namespace BrindleMark::NPC::Enemies {

// A fan of straight bullets per attack event: aimed at the player when the player stands
// ahead (the facing and the way to the player agree, dot product at least 0.7), along the
// facing skewed by the spawn offset otherwise; each bullet turned by its angle.
class EnemyAttackRangeMultipleDirectedSensorController : public RangedAttackSensorController {
public:
    static constexpr float kAheadDot = 0.7f;

    // Those of the aimed controller and "anglesOfBulletsFromDirect" (degrees).
    void Configure(const engine::ConfigNode& fields) override;
    void HandleAttackAnimationStart(Direction dir, int32_t frame) override;
    void OnSensorTriggerEnter2D(Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;

    BulletSpawnPositions spawnPositions;
    std::vector<float> anglesOfBulletsFromDirect;
};

}  // namespace BrindleMark::NPC::Enemies
