#include "core/constants/HelperMethods.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/physics/Physics2D.h"

namespace BrindleMark {

std::vector<engine::Collider2D*> HelperMethods::CollidersAtPoint(const engine::Vector3& point, std::int32_t layerMask) {
    return engine::Physics2D::OverlapPointAll({point.x, point.y}, layerMask);
}

std::vector<engine::Collider2D*> HelperMethods::CollidersInBox(const engine::Vector3& point, engine::Vector2 size,
                                                               float angle, std::int32_t layerMask) {
    return engine::Physics2D::OverlapBoxAll({point.x, point.y}, size, angle, layerMask);
}

std::vector<engine::Collider2D*> HelperMethods::FirstCollidersInBox(int n, const engine::Vector3& point,
                                                                    engine::Vector2 size, float angle,
                                                                    std::int32_t layerMask) {
    if (n <= 0) return {};
    if (n > MaxCollidersPerQuery) {
        engine::Log::Error("HelperMethods: " + std::to_string(n) + " colliders asked for, at most " +
                           std::to_string(MaxCollidersPerQuery) + " are tested");
        n = MaxCollidersPerQuery;
    }
    std::vector<engine::Collider2D*> buffer(static_cast<size_t>(n), nullptr);
    engine::Physics2D::OverlapBoxNonAlloc({point.x, point.y}, size, angle, buffer.data(), n, layerMask);
    return buffer;
}

}  // namespace BrindleMark
