#pragma once

#include "dungeon/enemies/RangedWeapon.h"
#include "platform/engine/Quaternion.h"
#include "platform/pool/ObjectTemplate.h"

namespace engine {
class Rigidbody2D;
}

namespace BrindleMark::NPC::Enemies::Weapons {

// Starts at the angle its controller gives and keeps turning at a constant rate, leaving
// pooled echo sprites behind; a solid collider stops it, trigger areas let it pass.
class BulletWithRotation : public RangedWeapon {
public:
    // Those of RangedWeapon, "speed", "rotation" (degrees a second), "echoWaspBulletTrailPrefab",
    // "timeToSpawnEchoBulletTrail", "parentTrailToInstantiator"; reference "rb".
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    // The start angle in degrees rides in direction.x.
    void Init(IAttackRangeSensorController* controller, Utils::ITriggerListener* triggerListener,
              engine::Vector2 direction, const std::string& attackTag) override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    float Rotation() const { return rotation; }
    void SetRotation(float value) { rotation = value; }
    // The heading's turn about the view axis.
    const engine::Quaternion& CurrentRotation() const { return currentRotation; }

    engine::Ref<engine::Rigidbody2D> rb;
    engine::ObjectTemplate echoWaspBulletTrailPrefab;
    float timeToSpawnEchoBulletTrail = 0.1f;
    // The echoes follow the firing enemy when set, else they stay where they were left.
    bool parentTrailToInstantiator = true;

private:
    void LeaveEcho();

    float speed = 1.0f;
    float rotation = 0;
    float currentTimeToSpawnEchoBulletTrail = 0;
    engine::Quaternion currentRotation;
};

}  // namespace BrindleMark::NPC::Enemies::Weapons
