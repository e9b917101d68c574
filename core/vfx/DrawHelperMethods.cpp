#include "core/vfx/DrawHelperMethods.h"

#include <cmath>

#include "platform/render/DebugDraw.h"

namespace {

engine::Vector3 Cross(const engine::Vector3& a, const engine::Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace

void DrawHelperMethods::DrawEllipse(const engine::Vector3& center, const engine::Vector3& forward,
                                    const engine::Vector3& up, float radiusX, float radiusY, int segments,
                                    const engine::Color& color, float duration) {
    if (segments <= 0) return;
    if (segments > kMaxSegments) segments = kMaxSegments;
    // The rotation that looks along forward with up: its axes as columns.
    engine::Vector3 z = forward.normalized();
    if (z.sqrMagnitude() == 0) z = {0, 0, 1};
    engine::Vector3 x = Cross(up, z).normalized();
    if (x.sqrMagnitude() == 0) x = {1, 0, 0};
    const engine::Vector3 y = Cross(z, x);
    const auto point = [&](int i) {
        const float angle = engine::Mathf::Deg2Rad * (360.0f / static_cast<float>(segments)) * static_cast<float>(i);
        const float px = std::sin(angle) * radiusX, py = std::cos(angle) * radiusY;
        return center + x * px + y * py;
    };
    engine::Vector3 previous = point(0);
    for (int i = 1; i <= segments; ++i) {
        const engine::Vector3 next = point(i);
        engine::Debug::DrawLine(previous, next, color, duration);
        previous = next;
    }
}
