#pragma once

#include <cstdint>

#include "dungeon/enemies/EnemyAttackRangeSensorController.h"

namespace BrindleMark::NPC::Enemies {

// One projectile (usually a stream) along the facing per attack event, a child of the enemy so
// it follows it; a touch pauses the stream instead of taking it back, and the enemy's death
// takes every one back at once.
class EnemyAttackOrthoRangeSensorController : public RangedAttackSensorController {
public:
    void Configure(const engine::ConfigNode& fields) override;
    void HandleAttackAnimationStart(Direction dir, int32_t frame) override;
    void OnSensorTriggerEnter2D(Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;
    void OnCharacterDie() override { ReleaseAll(); }

    BulletSpawnPositions spawnPositions;
};

}  // namespace BrindleMark::NPC::Enemies
