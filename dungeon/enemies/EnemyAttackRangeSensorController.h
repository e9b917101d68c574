#pragma once

#include <cstdint>

#include "dungeon/enemies/RangedAttackSensorController.h"
#include "platform/engine/Math.h"

namespace BrindleMark::NPC::Enemies {

// Spawn offsets from the controller, one for each facing.
struct BulletSpawnPositions {
    engine::Vector2 left;
    engine::Vector2 right;
    engine::Vector2 up;
    engine::Vector2 down;

    // "bulletSpawnPositionLeft", "...Right", "...Up", "...Down".
    void Configure(const engine::ConfigNode& fields);
    // Up, Down and Right by their values, Left for anything else.
    engine::Vector2 For(Direction dir) const;
};

// One straight bullet per attack event, from the facing's offset towards the player's pivot.
class EnemyAttackRangeSensorController : public RangedAttackSensorController {
public:
    void Configure(const engine::ConfigNode& fields) override;
    void HandleAttackAnimationStart(Direction dir, int32_t frame) override;
    // Raises the event, then hands back the straight bullet that touched.
    void OnSensorTriggerEnter2D(Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;

    BulletSpawnPositions spawnPositions;
};

// The unit vector from `from` to the player's pivot; zero when there is no player or it stands
// within 1e-5 of `from`.
engine::Vector3 TowardsPlayer(const engine::Vector3& from);
// The vector scaled to length 1; zero when its length is at most 1e-5.
engine::Vector3 Normalised(const engine::Vector3& v);

}  // namespace BrindleMark::NPC::Enemies
