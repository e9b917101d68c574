/*
 * Fires a bullet pattern from the list that belongs to the enemy's facing, one pattern per attack
 * event. Configure fills four separate lists, GetBulletPattern chooses the list and lets
 * PickBulletPattern take one entry from it, and FirePattern launches the bullets. When a bullet's
 * sensor touches something, the shared touch handling runs and the bullet is then released.
 */
#include "dungeon/enemies/EnemyAttackRangeAll4DirectionsAndMultipleStartPointsSensorController.h"

#include "dungeon/enemies/BulletWithRotation.h"
#include "dungeon/enemies/EnemyAttackRangeMultipleDirectionMultipleStartPointsSensorController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"

namespace BrindleMark::NPC::Enemies {

void EnemyAttackRangeAll4DirectionsAndMultipleStartPointsSensorController::Configure(const engine::ConfigNode& fields) {
    RangedAttackSensorController::Configure(fields);
    // Each facing has its own list and none falls back to another: an empty
    // "positionAndDirectionsUp" means that the enemy does not fire while facing up.
    positionAndDirectionsDown = BulletPositionAndDirection::ListFromConfig(fields, "positionAndDirectionsDown");
    positionAndDirectionsUp = BulletPositionAndDirection::ListFromConfig(fields, "positionAndDirectionsUp");
    positionAndDirectionsRight = BulletPositionAndDirection::ListFromConfig(fields, "positionAndDirectionsRight");
    positionAndDirectionsLeft = BulletPositionAndDirection::ListFromConfig(fields, "positionAndDirectionsLeft");
}

const BulletPositionAndDirection*
EnemyAttackRangeAll4DirectionsAndMultipleStartPointsSensorController::GetBulletPattern(Direction dir) const {
    // Starts at the left list, which therefore also serves Direction::None. A pointer is enough to
    // select the list without copying it.
    const std::vector<BulletPositionAndDirection>* patterns = &positionAndDirectionsLeft;
    if (dir == Direction::Right)
        patterns = &positionAndDirectionsRight;
    else if (dir == Direction::Up)
        patterns = &positionAndDirectionsUp;
    else if (dir == Direction::Down)
        patterns = &positionAndDirectionsDown;
    return PickBulletPattern(
        *patterns, "EnemyAttackRangeAll4DirectionsAndMultipleStartPointsSensorController on " + gameObject().name());
}

void EnemyAttackRangeAll4DirectionsAndMultipleStartPointsSensorController::HandleAttackAnimationStart(
    Direction dir, int32_t /*frame*/) {
    // No pattern means no shot for this event. The null parent leaves the bullets unattached, so
    // they do not follow the enemy after launch.
    if (const BulletPositionAndDirection* pattern = GetBulletPattern(dir)) FirePattern(*pattern, nullptr);
}

void EnemyAttackRangeAll4DirectionsAndMultipleStartPointsSensorController::OnSensorTriggerEnter2D(
    Utils::TriggerSensor& sensor, engine::Collider2D& collider) {
    EnemyAttackSensorController::OnSensorTriggerEnter2D(sensor, collider);
    // Released last, so the shared handling still deals with a bullet that is in play. The type
    // argument limits this to sensors of BulletWithRotation.
    ReleaseOn<Weapons::BulletWithRotation>(sensor);
}

HOLLOWMERE_REGISTER_COMPONENT(EnemyAttackRangeAll4DirectionsAndMultipleStartPointsSensorController)

}  // namespace BrindleMark::NPC::Enemies
