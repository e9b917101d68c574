#include "platform/engine/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

// Below this 1 - |dot| the arc is too short for sin() to divide by; a straight blend is exact
// to float precision there.
constexpr float kNearlyParallel = 1e-6f;

Quaternion Normalised(const Quaternion& q) {
    const float m = std::sqrt(Quaternion::Dot(q, q));
    if (m < 1e-12f) return Quaternion::identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

}  // namespace

Quaternion Quaternion::AboutZ(float degrees) {
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    return {0, 0, std::sin(half), std::cos(half)};
}

float Quaternion::ZDegrees() const {
    float degrees = 2 * std::atan2(z, w) * Mathf::Rad2Deg;
    if (degrees > 180) degrees -= 360;
    if (degrees <= -180) degrees += 360;
    return degrees;
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    const float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    return 2 * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion to = b;
    float cosine = Dot(a, b);
    // q and -q are one rotation: flip to take the shorter arc.
    if (cosine < 0) {
        cosine = -cosine;
        to = {-b.x, -b.y, -b.z, -b.w};
    }
    float wa = 1 - t;
    float wb = t;
    if (1 - cosine > kNearlyParallel) {
        const float theta = std::acos(std::fmin(cosine, 1.0f));
        const float s = std::sin(theta);
        wa = std::sin((1 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    return Normalised({a.x * wa + to.x * wb, a.y * wa + to.y * wb, a.z * wa + to.z * wb, a.w * wa + to.w * wb});
}

Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vector3 Quaternion::operator*(const Vector3& v) const {
    // v' = v + 2w (u x v) + 2 u x (u x v), u the vector part.
    const Vector3 u{x, y, z};
    const Vector3 c{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
    const Vector3 cc{u.y * c.z - u.z * c.y, u.z * c.x - u.x * c.z, u.x * c.y - u.y * c.x};
    return v + c * (2 * w) + cc * 2;
}

}  // namespace engine
