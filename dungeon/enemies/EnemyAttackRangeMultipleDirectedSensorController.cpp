/*
 * Fires a fan of bullets each time the attack animation starts. One aim is worked out for the
 * whole fan, then every angle in the list turns both the spawn offset and that aim, so the bullets
 * start on an arc around the controller. A sensor touch later raises the damage event and hands
 * the bullet back.
 */
#include "dungeon/enemies/EnemyAttackRangeMultipleDirectedSensorController.h"

#include "core/constants/Tags.h"
#include "dungeon/enemies/Bullet.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"

namespace BrindleMark::NPC::Enemies {

namespace {

engine::Vector3 Facing(Direction dir) {
    switch (dir) {
        case Direction::Down:
            return {0, -1, 0};
        case Direction::Up:
            return {0, 1, 0};
        case Direction::Right:
            return {1, 0, 0};
        default:
            return {-1, 0, 0};
    }
}

}  // namespace

void EnemyAttackRangeMultipleDirectedSensorController::Configure(const engine::ConfigNode& fields) {
    RangedAttackSensorController::Configure(fields);
    spawnPositions.Configure(fields);
    anglesOfBulletsFromDirect = fields.FloatList("anglesOfBulletsFromDirect");
}

void EnemyAttackRangeMultipleDirectedSensorController::HandleAttackAnimationStart(Direction dir, int32_t /*frame*/) {
    const engine::Vector2 offset2 = spawnPositions.For(dir);
    const engine::Vector3 offset{offset2.x, offset2.y, 0};
    const engine::Vector3 facing = Facing(dir);
    const engine::Vector3 origin = transform().position();
    // Measured from the unturned spawn point, so every bullet shares one aim. Without a player
    // this is zero, the dot product is 0 and the branch along the facing is taken.
    const engine::Vector3 toPlayer = TowardsPlayer(origin + offset);
    const float dot = facing.x * toPlayer.x + facing.y * toPlayer.y + facing.z * toPlayer.z;
    // Facing right, a way to the player of (0.8, 0.6) gives 0.8 and is used as it is; (0.6, 0.8)
    // gives 0.6, so with an offset of (0.5, 0.2) the aim becomes (1.5, 0.2).
    const engine::Vector3 aim =
        dot >= kAheadDot ? toPlayer : engine::Vector3{facing.x + offset.x, facing.y + offset.y, 0};
    for (const float angle : anglesOfBulletsFromDirect) {
        const engine::Quaternion turn = engine::Quaternion::AboutZ(angle);
        Weapons::RangedWeapon* bullet = Fire(origin + turn * offset, 0, nullptr);
        // One bullet that could not be had does not cost the rest of the fan.
        if (!bullet) continue;
        // The fallback aim is not of unit length, so it is scaled before it becomes a direction.
        const engine::Vector3 along = Normalised(turn * aim);
        bullet->Init(this, this, {along.x, along.y}, std::string(Tags::Player));
    }
}

void EnemyAttackRangeMultipleDirectedSensorController::OnSensorTriggerEnter2D(Utils::TriggerSensor& sensor,
                                                                              engine::Collider2D& collider) {
    EnemyAttackSensorController::OnSensorTriggerEnter2D(sensor, collider);
    ReleaseOn<Weapons::Bullet>(sensor);
}

HOLLOWMERE_REGISTER_COMPONENT(EnemyAttackRangeMultipleDirectedSensorController)

}  // namespace BrindleMark::NPC::Enemies
