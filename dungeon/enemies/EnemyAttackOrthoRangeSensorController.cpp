/*
 * Fires one projectile straight along the enemy's facing at each attack event. The facing selects
 * both the spawn offset and the shot's direction and rotation, and the projectile is then
 * initialised with this controller and the Player tag. When a sensor is touched, the shared touch
 * handling runs first and a stream weapon on that sensor is then reset.
 */
#include "dungeon/enemies/EnemyAttackOrthoRangeSensorController.h"

#include "core/constants/Tags.h"
#include "dungeon/enemies/StreamRangedWeapon.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace BrindleMark::NPC::Enemies {

namespace {

struct Shot {
    engine::Vector2 direction;
    float zDegrees;
};

// Direction and rotation must describe the same heading: 0 degrees is up and positive angles turn
// counter-clockwise, so right is -90 and left is 90. Any value other than Right, Up or Down fires
// left.
Shot ShotFor(Direction dir) {
    switch (dir) {
        case Direction::Right:
            return {{1, 0}, -90};
        case Direction::Up:
            return {{0, 1}, 0};
        case Direction::Down:
            return {{0, -1}, 180};
        default:
            return {{-1, 0}, 90};
    }
}

}  // namespace

void EnemyAttackOrthoRangeSensorController::Configure(const engine::ConfigNode& fields) {
    RangedAttackSensorController::Configure(fields);
    spawnPositions.Configure(fields);
}

void EnemyAttackOrthoRangeSensorController::HandleAttackAnimationStart(Direction dir, int32_t /*frame*/) {
    const engine::Vector2 offset = spawnPositions.For(dir);
    const Shot shot = ShotFor(dir);
    const engine::Vector3 at = transform().position() + engine::Vector3{offset.x, offset.y, 0};
    // Passing the enemy's object as parent makes the projectile move with it. Fire can return
    // null, and then the event passes without a shot.
    if (Weapons::RangedWeapon* bullet = Fire(at, shot.zDegrees, &gameObject()))
        bullet->Init(this, this, shot.direction, std::string(Tags::Player));
}

void EnemyAttackOrthoRangeSensorController::OnSensorTriggerEnter2D(Utils::TriggerSensor& sensor,
                                                                   engine::Collider2D& collider) {
    EnemyAttackSensorController::OnSensorTriggerEnter2D(sensor, collider);
    // Only sensors that carry a StreamRangedWeapon are reset; for others the touch ends with the
    // shared handling above.
    if (auto* stream = sensor.GetComponent<Weapons::StreamRangedWeapon>()) stream->Reset();
}

HOLLOWMERE_REGISTER_COMPONENT(EnemyAttackOrthoRangeSensorController)

}  // namespace BrindleMark::NPC::Enemies
