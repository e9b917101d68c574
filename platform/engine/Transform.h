#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Quaternion.h"

namespace engine {

class GameObject;

// Placement of an object relative to its parent. The game is 2D: only the z rotation
// takes part in composing world positions; x and y angles are kept for the renderer.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) { localPosition_ = p; }
    Vector3 localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(const Vector3& e) { localEuler_ = e; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) { localScale_ = s; }

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& world);
    // The world turn about z; setting it keeps the x and y angles.
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 lossyScale() const;

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 up() const;
    void Translate(const Vector3& delta) { SetPosition(position() + delta); }

private:
    GameObject& owner_;
    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
