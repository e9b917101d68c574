#pragma once

#include <cstdint>
#include <vector>

#include "dungeon/enemies/BulletPositionAndDirection.h"
#include "dungeon/enemies/RangedAttackSensorController.h"

namespace BrindleMark::NPC::Enemies {

// A random pattern of the facing's turning bullets per attack event; the bullets fly free.
class EnemyAttackRangeAll4DirectionsAndMultipleStartPointsSensorController : public RangedAttackSensorController {
public:
    // Those of the base, "positionAndDirectionsDown", "...Up", "...Right", "...Left".
    void Configure(const engine::ConfigNode& fields) override;
    void HandleAttackAnimationStart(Direction dir, int32_t frame) override;
    void OnSensorTriggerEnter2D(Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;

    // Right, Up, Down by their values, Left for anything else; none (logged) when that facing
    // has no pattern or the pick is malformed.
    const BulletPositionAndDirection* GetBulletPattern(Direction dir) const;

    std::vector<BulletPositionAndDirection> positionAndDirectionsDown;
    std::vector<BulletPositionAndDirection> positionAndDirectionsUp;
    std::vector<BulletPositionAndDirection> positionAndDirectionsRight;
    std::vector<BulletPositionAndDirection> positionAndDirectionsLeft;
};

}  // namespace BrindleMark::NPC::Enemies
