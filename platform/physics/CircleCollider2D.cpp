#include "platform/physics/CircleCollider2D.h"

#include <cmath>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"

namespace engine {

HOLLOWMERE_REGISTER_COMPONENT(CircleCollider2D)

void CircleCollider2D::SetRadius(float radius) {
    if (!std::isfinite(radius)) {
        Log::Error("CircleCollider2D on '" + gameObject().name() + "': radius must be finite");
        return;
    }
    radius_ = std::fabs(radius);
    ShapeChanged();
}

void CircleCollider2D::Configure(const ConfigNode& fields) {
    Collider2D::Configure(fields);
    if (fields.Has("radius")) SetRadius(fields.Float("radius", radius_));
}

ColliderGeometry CircleCollider2D::LocalGeometry() const {
    return ColliderGeometry::Circle(offset(), radius_);
}

}  // namespace engine
