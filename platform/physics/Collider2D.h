#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/physics/ColliderGeometry.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/ContactFilter2D.h"
#include "platform/physics/RaycastHit2D.h"

namespace engine {

class Rigidbody2D;
namespace physics_internal {
struct ColliderEntry;
}

// A 2D shape on an object. Without a Rigidbody2D on the object or a parent it is static and
// follows its transform; with one it moves with that body. Its layer is its object's layer.
//
// Contacts are told after each physics step to the enabled components of both colliders'
// objects (and of the objects owning their bodies): OnTriggerEnter2D/Exit2D when either is a
// trigger, OnCollisionEnter2D/Exit2D otherwise. Trigger contacts need a dynamic or kinematic
// body on at least one side. A step tells its exits before its enters, each in the order the
// colliders were created. Disabling, deactivating or destroying a collider tells the exits at
// once (after the news being told, when that happens inside a callback), except to objects
// that are being destroyed; only sides that heard of an enter hear of its exit.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    int layer() const;
    Rigidbody2D* attachedRigidbody() const;
    // World-space bounds of the shape as the transform places it now (z extent 0).
    Bounds bounds() const;
    // The point itself when it lies inside the shape.
    Vector2 ClosestPoint(Vector2 position) const;
    bool OverlapPoint(Vector2 point) const;
    ColliderGeometry WorldGeometry() const;

    // Contacts and trigger overlaps as of the last physics step.
    bool IsTouching(const Collider2D& other) const;
    bool IsTouchingLayers(std::int32_t layerMask = -1) const;

    // Colliders overlapping this one now, in query order; returns how many.
    int OverlapCollider(const ContactFilter2D& filter, std::vector<Collider2D*>& results) const;
    // A ray from the collider's position (its body's when attached) that ignores this collider.
    RaycastHit2D Raycast(Vector2 direction, const ContactFilter2D& filter,
                         float distance = std::numeric_limits<float>::infinity()) const;

    // Fields: "isTrigger", "offset", "friction", "bounciness".
    void Configure(const ConfigNode& fields) override;

    void Awake() final;
    void OnDisable() final;
    void OnDestroy() final;

protected:
    // The shape in the object's local space, offset included, before the transform applies.
    virtual ColliderGeometry LocalGeometry() const = 0;
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    physics_internal::ColliderEntry* entry_ = nullptr;
    bool isTrigger_ = false;
    Vector2 offset_;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
};

}  // namespace engine
