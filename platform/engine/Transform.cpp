/*
 * Works out world placement on demand by walking up the parent chain. Nothing is cached, so a
 * change to an ancestor shows in the next read, and world reads cost more the deeper the object
 * sits. World setters convert their argument into the parent's frame and store local values.
 */
#include "platform/engine/Transform.h"

#include <cmath>

#include "platform/engine/GameObject.h"

namespace engine {
namespace {

Vector3 RotateZ(const Vector3& v, float degrees) {
    if (degrees == 0.0f) return v;
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Vector3 Scale(const Vector3& a, const Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

Vector3 Unscale(const Vector3& a, const Vector3& b) {
    // A zero scale gives 0 on that axis instead of dividing, so the coordinate there cannot be
    // recovered.
    return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return RotateZ(Scale(local, lossyScale()), eulerAngles().z) + position();
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Undoes TransformPoint in reverse order. With position (10, 0), z angle 90 and scale 2, local
    // (1, 0) scales to (2, 0), turns to (0, 2) and lands on (10, 2); this leads back.
    return Unscale(RotateZ(world - position(), -eulerAngles().z), lossyScale());
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& world) {
    const Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

Vector3 Transform::eulerAngles() const {
    const Transform* p = parent();
    return p ? p->eulerAngles() + localEuler_ : localEuler_;
}

void Transform::SetEulerAngles(const Vector3& world) {
    const Transform* p = parent();
    localEuler_ = p ? world - p->eulerAngles() : world;
}

Quaternion Transform::rotation() const {
    return Quaternion::AboutZ(eulerAngles().z);
}

void Transform::SetRotation(const Quaternion& world) {
    Vector3 euler = eulerAngles();
    euler.z = world.ZDegrees();
    SetEulerAngles(euler);
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Scale(p->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::up() const {
    return RotateZ({0, 1, 0}, eulerAngles().z);
}

}  // namespace engine
