/*
 * Flies a bullet on a curve: each physics step turns the stored heading a little, moves the body
 * along it and counts towards the next echo. Init sets the heading and the echo timer afresh for
 * each shot, so nothing of an earlier flight carries over when the object is used again. The
 * echoes come from the object pool, and failing to get one does not stop the bullet.
 */
#include "dungeon/enemies/BulletWithRotation.h"

#include <string>

#include "core/pool/ObjectPoolManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/pool/ObjectPoolException.h"
#include "platform/render/SpriteRenderer.h"

namespace BrindleMark::NPC::Enemies::Weapons {

void BulletWithRotation::Configure(const engine::ConfigNode& fields) {
    RangedWeapon::Configure(fields);
    speed = fields.Float("speed", speed);
    rotation = fields.Float("rotation", rotation);
    fields.Reference("rb", rb);
    const std::string echo = fields.String("echoWaspBulletTrailPrefab");
    // A missing or empty name keeps the template that was set before.
    if (!echo.empty()) echoWaspBulletTrailPrefab = engine::ObjectTemplate(echo);
    timeToSpawnEchoBulletTrail = fields.Float("timeToSpawnEchoBulletTrail", timeToSpawnEchoBulletTrail);
    parentTrailToInstantiator = fields.Bool("parentTrailToInstantiator", parentTrailToInstantiator);
}

void BulletWithRotation::Awake() {
    RangedWeapon::Awake();
    if (!rb) rb = GetComponent<engine::Rigidbody2D>();
}

void BulletWithRotation::Init(IAttackRangeSensorController* controller_, Utils::ITriggerListener* triggerListener,
                              engine::Vector2 direction_, const std::string& attackTag) {
    RangedWeapon::Init(controller_, triggerListener, direction_, attackTag);
    currentTimeToSpawnEchoBulletTrail = 0;
    // Only x is read, as an angle; an angle of 0 flies along the object's own up axis.
    currentRotation = engine::Quaternion::AboutZ(direction_.x);
}

void BulletWithRotation::FixedUpdate() {
    RangedWeapon::FixedUpdate();
    if (!gameObject().activeInHierarchy()) return;
    const float step = engine::Time::fixedDeltaTime();
    // The turn adds up from step to step: 90 degrees a second with a 0.02 s step gives 1.8 degrees
    // each time. Only the heading is turned here, not the transform.
    currentRotation = currentRotation * engine::Quaternion::AboutZ(rotation * step);
    const engine::Vector3 heading = currentRotation * transform().up();
    const engine::Vector3 at = transform().position();
    if (rb) rb->MovePosition({at.x + heading.x * speed * step, at.y + heading.y * speed * step});
    currentTimeToSpawnEchoBulletTrail += step;
    if (currentTimeToSpawnEchoBulletTrail > timeToSpawnEchoBulletTrail) {
        // Starting from zero drops the excess. With an interval of 0.05 and steps of 0.02 the
        // timer reaches 0.02, 0.04, 0.06, so an echo is left on every third step.
        currentTimeToSpawnEchoBulletTrail = 0;
        LeaveEcho();
    }
}

void BulletWithRotation::LeaveEcho() {
    if (echoWaspBulletTrailPrefab.empty()) return;
    IAttackRangeSensorController* owner = controller.get();
    // With the controller gone there is no parent to follow, and the echo is left unparented even
    // when the flag is set.
    engine::GameObject* parent =
        parentTrailToInstantiator && owner ? &owner->GetAttackRangeSensorGameobject() : nullptr;
    engine::GameObject* echo = nullptr;
    try {
        echo = ObjectPoolManager::Instance().Acquire(echoWaspBulletTrailPrefab, transform().position(), {}, parent);
    } catch (const engine::ObjectPoolException& error) {
        engine::Log::Error("Echo " + echoWaspBulletTrailPrefab.name() + " could not be left: " + error.what());
        return;
    }
    if (!echo) return;
    // A pooled echo may still carry the scale and tint of its last use, so both are put back to
    // neutral.
    echo->transform().SetLocalScale({1, 1, 1});
    if (auto* sprite = echo->GetComponent<engine::SpriteRenderer>()) sprite->SetColor({1, 1, 1, 1});
    echo->transform().SetPosition(transform().position());
    if (!parent) echo->SetParent(nullptr, true);
}

void BulletWithRotation::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.isTrigger()) HandBack();
}

HOLLOWMERE_REGISTER_COMPONENT(BulletWithRotation)

}  // namespace BrindleMark::NPC::Enemies::Weapons
