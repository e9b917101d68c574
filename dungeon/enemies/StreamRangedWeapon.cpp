/*
 * Adds a damage pause to the projectile. Reset switches the sensor off and notes the time;
 * FixedUpdate switches it on again once the minimum time has passed.
 */
#include "dungeon/enemies/StreamRangedWeapon.h"

#include "core/utils/TriggerSensor.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"

namespace BrindleMark::NPC::Enemies::Weapons {

namespace {

// Sensor and collider are switched together, so that neither stays on during the pause.
void SetSensorOn(Utils::TriggerSensor* sensor, bool on) {
    if (!sensor) return;
    sensor->SetEnabled(on);
    if (engine::Collider2D* collider = sensor->GetCollider()) collider->SetEnabled(on);
}

}  // namespace

void StreamRangedWeapon::Init(IAttackRangeSensorController* controller_, Utils::ITriggerListener* triggerListener,
                              engine::Vector2 direction_, const std::string& attackTag) {
    RangedWeapon::Init(controller_, triggerListener, direction_, attackTag);
    lastTimeDamageDealt = 0;
    // The base Init enables only the sensor; a projectile reused after a Reset may still have its
    // collider off.
    if (sensor)
        if (engine::Collider2D* collider = sensor->GetCollider()) collider->SetEnabled(true);
}

void StreamRangedWeapon::FixedUpdate() {
    RangedWeapon::FixedUpdate();
    // After a Reset at time 10, the sensor returns at the first step later than 10 plus the
    // minimum time.
    if (sensor && !sensor->enabled() && engine::Time::time() > lastTimeDamageDealt + MIN_TIME_TO_DEAL_DAMAGE)
        SetSensorOn(sensor.get(), true);
}

void StreamRangedWeapon::Reset() {
    SetSensorOn(sensor.get(), false);
    lastTimeDamageDealt = engine::Time::time();
}

HOLLOWMERE_REGISTER_COMPONENT(StreamRangedWeapon)

}  // namespace BrindleMark::NPC::Enemies::Weapons
