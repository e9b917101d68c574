/*
 * Answers each attack start by picking one configured pattern and firing all of it, without regard
 * to the facing or the player. The patterns are read once in Configure; picking, firing and
 * release are left to helpers shared with the other ranged controllers.
 */
#include "dungeon/enemies/EnemyAttackRangeMultipleDirectionMultipleStartPointsSensorController.h"

#include "dungeon/enemies/BulletWithRotation.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"

namespace BrindleMark::NPC::Enemies {

void EnemyAttackRangeMultipleDirectionMultipleStartPointsSensorController::Configure(const engine::ConfigNode& fields) {
    RangedAttackSensorController::Configure(fields);
    positionAndDirections = BulletPositionAndDirection::ListFromConfig(fields, "positionAndDirections");
}

const BulletPositionAndDirection*
EnemyAttackRangeMultipleDirectionMultipleStartPointsSensorController::GetBulletPattern() const {
    // The second argument names this object, so a logged complaint can be traced to the enemy
    // whose configuration is at fault.
    return PickBulletPattern(
        positionAndDirections,
        "EnemyAttackRangeMultipleDirectionMultipleStartPointsSensorController on " + gameObject().name());
}

void EnemyAttackRangeMultipleDirectionMultipleStartPointsSensorController::HandleAttackAnimationStart(
    Direction /*dir*/, int32_t /*frame*/) {
    // A null pattern skips the attack. Passing this game object as the parent is what makes the
    // bullets move with the enemy.
    if (const BulletPositionAndDirection* pattern = GetBulletPattern()) FirePattern(*pattern, &gameObject());
}

void EnemyAttackRangeMultipleDirectionMultipleStartPointsSensorController::OnSensorTriggerEnter2D(
    Utils::TriggerSensor& sensor, engine::Collider2D& collider) {
    EnemyAttackSensorController::OnSensorTriggerEnter2D(sensor, collider);
    // The template argument must match the kind of bullet the patterns fire.
    ReleaseOn<Weapons::BulletWithRotation>(sensor);
}

HOLLOWMERE_REGISTER_COMPONENT(EnemyAttackRangeMultipleDirectionMultipleStartPointsSensorController)

}  // namespace BrindleMark::NPC::Enemies
