#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace engine {

enum class EffectorForceMode2D { Constant = 0, InverseLinear = 1, InverseSquared = 2 };
enum class EffectorSelection2D { Rigidbody = 0, Collider = 1 };

// Pushes (positive magnitude) or pulls (negative) every dynamic body overlapping one of the
// trigger colliders of its object, once per physics step, from the source point towards
// the target point.
class PointEffector2D : public Component {
public:
    ~PointEffector2D() override;

    float forceMagnitude() const { return forceMagnitude_; }
    void SetForceMagnitude(float magnitude) { forceMagnitude_ = magnitude; }
    // The magnitude varies by up to this much either way, drawn each step.
    float forceVariation() const { return forceVariation_; }
    void SetForceVariation(float variation) { forceVariation_ = variation; }
    EffectorForceMode2D forceMode() const { return forceMode_; }
    void SetForceMode(EffectorForceMode2D mode) { forceMode_ = mode; }
    // Scales the distance the inverse modes divide by.
    float distanceScale() const { return distanceScale_; }
    void SetDistanceScale(float scale) { distanceScale_ = scale; }
    // Extra damping of the bodies inside.
    float drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag; }
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag; }
    // Rigidbody: the source is the effector's body when it has one, else its collider's centre.
    EffectorSelection2D forceSource() const { return forceSource_; }
    void SetForceSource(EffectorSelection2D source) { forceSource_ = source; }
    // Rigidbody: pushes the target's centre of mass; Collider: pushes at its collider's centre.
    EffectorSelection2D forceTarget() const { return forceTarget_; }
    void SetForceTarget(EffectorSelection2D target) { forceTarget_ = target; }
    bool useColliderMask() const { return useColliderMask_; }
    void SetUseColliderMask(bool use) { useColliderMask_ = use; }
    std::int32_t colliderMask() const { return colliderMask_; }
    void SetColliderMask(std::int32_t mask) { colliderMask_ = mask; }

    // Fields: "forceMagnitude", "forceVariation", "forceMode", "distanceScale", "drag",
    // "angularDrag", "forceSource", "forceTarget", "useColliderMask", "colliderMask".
    void Configure(const ConfigNode& fields) override;

    void Awake() final;
    void OnDestroy() final;

private:
    float forceMagnitude_ = 0;
    float forceVariation_ = 0;
    EffectorForceMode2D forceMode_ = EffectorForceMode2D::Constant;
    float distanceScale_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0;
    EffectorSelection2D forceSource_ = EffectorSelection2D::Rigidbody;
    EffectorSelection2D forceTarget_ = EffectorSelection2D::Rigidbody;
    bool useColliderMask_ = false;
    std::int32_t colliderMask_ = -1;
    bool registered_ = false;
};

}  // namespace engine
