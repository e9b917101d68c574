#pragma once

#include <array>

#include "platform/engine/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vector2 point;
    // Points from the other collider towards the receiving one.
    Vector2 normal;
};

// What a collision callback is told. Seen from the receiver: `otherCollider` is its own
// collider, `collider` the one it touched.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;
    // Velocity of `collider` relative to `otherCollider` where they touch.
    Vector2 relativeVelocity;
    int contactCount = 0;
    std::array<ContactPoint2D, 2> contacts{};

    // The object of the collider that was touched.
    GameObject* gameObject() const;
};

}  // namespace engine
