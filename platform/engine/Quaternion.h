#pragma once

#include "platform/engine/Math.h"

namespace engine {

// A unit rotation. The game turns things only about z (the view axis), but products and
// interpolation are the general ones, so a chain of turns stays exact.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {}; }
    // A turn of the given degrees about z, counter-clockwise seen from the camera.
    static Quaternion AboutZ(float degrees);
    // The angle about z in degrees, in (-180, 180]; meaningful for a turn about z only.
    float ZDegrees() const;

    static float Dot(const Quaternion& a, const Quaternion& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // The angle in degrees of the smallest turn taking a to b.
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Spherical interpolation along the shorter arc, t clamped to 0..1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);

    // Applies other first, then this.
    Quaternion operator*(const Quaternion& other) const;
    Vector3 operator*(const Vector3& v) const;
};

}  // namespace engine
