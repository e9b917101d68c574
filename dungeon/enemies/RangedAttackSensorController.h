#pragma once

#include <cstdint>
#include <vector>

#include "core/utils/TriggerSensor.h"
#include "dungeon/enemies/EnemyAttackSensorController.h"
#include "dungeon/enemies/IAttackRangeSensorController.h"
#include "platform/engine/Math.h"
#include "platform/pool/ObjectTemplate.h"

namespace engine {
class GameObject;
}

namespace BrindleMark::NPC::Enemies {

namespace Weapons {
class RangedWeapon;
}
struct BulletPositionAndDirection;

// What the controllers that fire projectiles share: the projectile template, the list of the
// live projectiles they fired and their hand-back. A strike's end and a dealt hit change
// nothing: every projectile that reaches the player raises the event.
class RangedAttackSensorController : public EnemyAttackSensorController, public Weapons::IAttackRangeSensorController {
public:
    // Those of the base, "bulletPrefab" (a template with a pool).
    void Configure(const engine::ConfigNode& fields) override;
    // Its live projectiles go back to the pool.
    void OnDestroy() override;

    void HandleAttackAnimationStop() override {}
    void DamageDone() override {}

    void Release(Weapons::RangedWeapon& bullet) override;
    engine::GameObject& GetAttackRangeSensorGameobject() override { return gameObject(); }

    // The live projectiles, in firing order; a destroyed one reads as empty.
    const std::vector<engine::Ref<Weapons::RangedWeapon>>& Bullets() const { return bullets; }

    engine::ObjectTemplate bulletPrefab;

protected:
    // A projectile from the pool (a child of parent when one is given), held in the list; none,
    // logged, when the pool has none to give or the template carries no projectile.
    Weapons::RangedWeapon* Fire(const engine::Vector3& position, float zDegrees, engine::GameObject* parent);
    // The pattern's turning bullets from the controller, children of parent when one is given.
    void FirePattern(const BulletPositionAndDirection& pattern, engine::GameObject* parent);
    // Every live projectile back to the pool, the list emptied.
    void ReleaseAll();
    // Hands back the projectile of type T on the reporting sensor's object, if it carries one.
    template <class T>
    void ReleaseOn(Utils::TriggerSensor& sensor);

    std::vector<engine::Ref<Weapons::RangedWeapon>> bullets;
};

template <class T>
void RangedAttackSensorController::ReleaseOn(Utils::TriggerSensor& sensor) {
    if (T* bullet = sensor.GetComponent<T>()) Release(*bullet);
}

}  // namespace BrindleMark::NPC::Enemies
