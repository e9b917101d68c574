/*
 * Moves a bullet along a fixed direction through its rigid body, once per physics step, and hands
 * it back on meeting a solid collider. The base class runs first in each overridden step.
 */
#include "dungeon/enemies/Bullet.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace BrindleMark::NPC::Enemies::Weapons {

void Bullet::Configure(const engine::ConfigNode& fields) {
    RangedWeapon::Configure(fields);
    speed = fields.Float("speed", speed);
    fields.Reference("rb", rb);
}

void Bullet::Awake() {
    RangedWeapon::Awake();
    if (!rb) rb = GetComponent<engine::Rigidbody2D>();
}

void Bullet::FixedUpdate() {
    RangedWeapon::FixedUpdate();
    // Tested after the base step, so a bullet that is inactive by then is not moved.
    if (!gameObject().activeInHierarchy() || !rb) return;
    const float step = engine::Time::fixedDeltaTime();
    const engine::Vector3 at = transform().position();
    // Direction is not normalized here, so its length scales the speed: (1, 0) at speed 4 with a
    // 0.02 s step moves 0.08 units.
    rb->MovePosition({at.x + direction.x * speed * step, at.y + direction.y * speed * step});
}

void Bullet::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.isTrigger()) HandBack();
}

HOLLOWMERE_REGISTER_COMPONENT(Bullet)

}  // namespace BrindleMark::NPC::Enemies::Weapons
