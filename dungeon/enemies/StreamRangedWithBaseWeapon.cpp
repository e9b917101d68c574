/*
 * Runs a stream weapon that hurts through two trigger sensors, its own and one at its base, which
 * report to the same listener. Configure reads the base sensor and its four offsets, and Init
 * picks one offset by facing. Reset switches both sensors off and stamps the time, and FixedUpdate
 * counts down the life time and switches both on again once the re-arm time has passed.
 */
#include "dungeon/enemies/StreamRangedWithBaseWeapon.h"

#include "core/utils/TriggerSensor.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"

namespace BrindleMark::NPC::Enemies::Weapons {

namespace {

constexpr float kSameDirection = 1e-10f;

void SetSensorOn(Utils::TriggerSensor* sensor, bool on) {
    if (!sensor) return;
    sensor->SetEnabled(on);
    if (engine::Collider2D* collider = sensor->GetCollider()) collider->SetEnabled(on);
}

bool Same(engine::Vector2 a, engine::Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy < kSameDirection;
}

}  // namespace

void StreamRangedWithBaseWeapon::Configure(const engine::ConfigNode& fields) {
    StreamRangedWeapon::Configure(fields);
    fields.Reference("sensorBase", sensorBase);
    triggerSensorOffsetDown = fields.Vec2("triggerSensorOffsetDown");
    triggerSensorOffsetUp = fields.Vec2("triggerSensorOffsetUp");
    triggerSensorOffsetLeft = fields.Vec2("triggerSensorOffsetLeft");
    triggerSensorOffsetRight = fields.Vec2("triggerSensorOffsetRight");
}

void StreamRangedWithBaseWeapon::Init(IAttackRangeSensorController* controller_,
                                      Utils::ITriggerListener* triggerListener, engine::Vector2 direction_,
                                      const std::string& attackTag) {
    StreamRangedWeapon::Init(controller_, triggerListener, direction_, attackTag);
    if (!sensorBase) return;
    sensorBase->Init(triggerListener, attackTag);
    sensorBase->SetEnabled(true);
    // Left is also the fallback: a diagonal such as (0.7, 0.7) matches none of the tests below and
    // gets the left offset.
    engine::Vector2 offset = triggerSensorOffsetLeft;
    if (Same(direction_, {0, -1}))
        offset = triggerSensorOffsetDown;
    else if (Same(direction_, {0, 1}))
        offset = triggerSensorOffsetUp;
    else if (Same(direction_, {1, 0}))
        offset = triggerSensorOffsetRight;
    sensorBase->transform().SetLocalPosition({offset.x, offset.y, 0});
}

void StreamRangedWithBaseWeapon::FixedUpdate() {
    // Its own step: the life time, then the re-arm of both sensors.
    if (ttlCurrent < 0) {
        HandBack();
        return;
    }
    // The end is noticed one step late: the step that takes ttlCurrent below zero still runs, and
    // the next one hands the weapon back.
    ttlCurrent -= engine::Time::fixedDeltaTime();
    // After a touch at 5.0 s the sensors come back on the first step later than 5.3 s.
    if (sensor && !sensor->enabled() && engine::Time::time() > lastTimeDamageDealt + MIN_TIME_TO_DEAL_DAMAGE) {
        SetSensorOn(sensor.get(), true);
        SetSensorOn(sensorBase.get(), true);
    }
}

void StreamRangedWithBaseWeapon::Reset() {
    SetSensorOn(sensor.get(), false);
    SetSensorOn(sensorBase.get(), false);
    lastTimeDamageDealt = engine::Time::time();
}

HOLLOWMERE_REGISTER_COMPONENT(StreamRangedWithBaseWeapon)

}  // namespace BrindleMark::NPC::Enemies::Weapons
