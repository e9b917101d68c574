/*
 * Runs a projectile's life from Init to its return. Init sets owner, direction and sensor; the
 * physics steps then count the life time down.
 */
#include "dungeon/enemies/RangedWeapon.h"

#include "core/utils/TriggerSensor.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Time.h"

namespace BrindleMark::NPC::Enemies::Weapons {

void RangedWeapon::Configure(const engine::ConfigNode& fields) {
    ttl = fields.Float("ttl", ttl);
    fields.Reference("sensor", sensor);
}

void RangedWeapon::Awake() {
    if (!sensor) sensor = GetComponent<Utils::TriggerSensor>();
}

void RangedWeapon::Init(IAttackRangeSensorController* controller_, Utils::ITriggerListener* triggerListener,
                        engine::Vector2 direction_, const std::string& attackTag) {
    controller = controller_;
    direction = direction_;
    // Pooled objects are reused, so the countdown must be refilled on each firing.
    ttlCurrent = ttl;
    if (sensor) {
        sensor->SetEnabled(true);
        sensor->Init(triggerListener, attackTag);
    }
}

void RangedWeapon::FixedUpdate() {
    // With ttl 1 and steps of 0.25, the fifth step reaches -0.25 and the sixth hands back.
    if (ttlCurrent < 0)
        HandBack();
    else
        ttlCurrent -= engine::Time::fixedDeltaTime();
}

void RangedWeapon::HandBack() {
    if (IAttackRangeSensorController* owner = controller.get()) owner->Release(*this);
}

}  // namespace BrindleMark::NPC::Enemies::Weapons
