#include "platform/physics/BoxCollider2D.h"

#include <cmath>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

namespace engine {

HOLLOWMERE_REGISTER_COMPONENT(BoxCollider2D)

void BoxCollider2D::SetSize(Vector2 size) {
    if (!std::isfinite(size.x) || !std::isfinite(size.y)) {
        Log::Error("BoxCollider2D on '" + gameObject().name() + "': size must be finite");
        return;
    }
    size_ = {std::fabs(size.x), std::fabs(size.y)};
    ShapeChanged();
}

void BoxCollider2D::Configure(const ConfigNode& fields) {
    Collider2D::Configure(fields);
    if (fields.Has("size")) SetSize(fields.Vec2("size", size_));
}

ColliderGeometry BoxCollider2D::LocalGeometry() const {
    const Vector2 o = offset();
    const float hx = size_.x / 2, hy = size_.y / 2;
    return ColliderGeometry::Polygon(
        {{o.x - hx, o.y - hy}, {o.x + hx, o.y - hy}, {o.x + hx, o.y + hy}, {o.x - hx, o.y + hy}});
}

}  // namespace engine
