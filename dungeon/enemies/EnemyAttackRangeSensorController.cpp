/*
 * Fires a single bullet at the spot where the player is when the attack animation starts; the
 * direction is set once here. The spawn point comes from the offset configured for the facing, and
 * the aim is taken from that point rather than from the enemy's centre. The offset table and the
 * two vector helpers are also used by the controller that fires a fan of bullets.
 */
#include "dungeon/enemies/EnemyAttackRangeSensorController.h"

#include <cmath>

#include "core/constants/Tags.h"
#include "dungeon/enemies/Bullet.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "player/Player.h"

namespace BrindleMark::NPC::Enemies {

namespace {
constexpr float kShortest = 1e-5f;
}

void BulletSpawnPositions::Configure(const engine::ConfigNode& fields) {
    left = fields.Vec2("bulletSpawnPositionLeft");
    right = fields.Vec2("bulletSpawnPositionRight");
    up = fields.Vec2("bulletSpawnPositionUp");
    down = fields.Vec2("bulletSpawnPositionDown");
}

engine::Vector2 BulletSpawnPositions::For(Direction dir) const {
    switch (dir) {
        case Direction::Up:
            return up;
        case Direction::Down:
            return down;
        case Direction::Right:
            return right;
        default:
            return left;
    }
}

engine::Vector3 Normalised(const engine::Vector3& v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // Keeps a near-zero length out of the divisions below, which would otherwise give infinities
    // or NaN. A vector of (3, 4, 0) has length 5 and becomes (0.6, 0.8, 0).
    if (length <= kShortest) return {};
    return {v.x / length, v.y / length, v.z / length};
}

engine::Vector3 TowardsPlayer(const engine::Vector3& from) {
    const Player* player = Player::Instance();
    // Zero stands for "no direction", so callers need no separate check for a missing player.
    if (!player) return {};
    return Normalised(player->GetCharacterPivotPosition() - from);
}

void EnemyAttackRangeSensorController::Configure(const engine::ConfigNode& fields) {
    RangedAttackSensorController::Configure(fields);
    spawnPositions.Configure(fields);
}

void EnemyAttackRangeSensorController::HandleAttackAnimationStart(Direction dir, int32_t /*frame*/) {
    const engine::Vector2 offset = spawnPositions.For(dir);
    const engine::Vector3 at = transform().position() + engine::Vector3{offset.x, offset.y, 0};
    Weapons::RangedWeapon* bullet = Fire(at, 0, nullptr);
    // Without a bullet there is nothing to aim, and this attack passes without a shot.
    if (!bullet) return;
    const engine::Vector3 aim = TowardsPlayer(at);
    bullet->Init(this, this, {aim.x, aim.y}, std::string(Tags::Player));
}

void EnemyAttackRangeSensorController::OnSensorTriggerEnter2D(Utils::TriggerSensor& sensor,
                                                              engine::Collider2D& collider) {
    // The event goes first, so its listeners run before this controller gives the bullet up.
    EnemyAttackSensorController::OnSensorTriggerEnter2D(sensor, collider);
    ReleaseOn<Weapons::Bullet>(sensor);
}

HOLLOWMERE_REGISTER_COMPONENT(EnemyAttackRangeSensorController)

}  // namespace BrindleMark::NPC::Enemies
