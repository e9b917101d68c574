#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Collider2D;
namespace physics_internal {
struct BodyEntry;
}

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };

// A simulated 2D body. The colliders of its object and of children without a body of their
// own move with it. Angles are in degrees.
//
// gravityScale defaults to 1 as usual, but the project's gravity (Physics2D::gravity) is zero:
// the world is seen from above, so nothing falls whether or not content sets the scale.
class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic);
    float mass() const { return mass_; }
    void SetMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    float linearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // A body that is not simulated takes no part in physics; its colliders are off too.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool simulated);

    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // Where the body is now; follows the transform when code moved it.
    Vector2 position() const;
    // Places the body and its transform at once, without sweeping through what lies between.
    void SetPosition(Vector2 position);
    float rotation() const;
    void SetRotation(float degrees);
    // Reaches the position during the next physics step, moving through it as a sweep.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // The force in the body's own frame (rotated by its angle).
    void AddRelativeForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsAwake() const;
    void WakeUp();
    void Sleep();

    // Contacts and trigger overlaps of its colliders as of the last physics step.
    bool IsTouchingLayers(std::int32_t layerMask = -1) const;
    bool IsTouching(const Collider2D& collider) const;

    // Fields: "bodyType" ("Dynamic", "Kinematic", "Static" or 0..2), "mass", "gravityScale",
    // "linearDrag" (or "drag"), "angularDrag", "freezeRotation", "simulated", "velocity".
    void Configure(const ConfigNode& fields) override;

    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

private:
    friend class PhysicsWorld;

    physics_internal::BodyEntry* entry_ = nullptr;
    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    float linearDrag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;
    bool simulated_ = true;
    Vector2 initialVelocity_;
};

}  // namespace engine
