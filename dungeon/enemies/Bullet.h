#pragma once

#include "dungeon/enemies/RangedWeapon.h"

namespace engine {
class Rigidbody2D;
}

namespace BrindleMark::NPC::Enemies::Weapons {

// Flies straight at a constant speed; a solid collider stops it, trigger areas let it pass.
class Bullet : public RangedWeapon {
public:
    // Those of RangedWeapon, "speed"; reference "rb", unnamed the body on this object.
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    float speed = 1.0f;
    engine::Ref<engine::Rigidbody2D> rb;
};

}  // namespace BrindleMark::NPC::Enemies::Weapons
