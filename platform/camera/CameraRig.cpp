#include "platform/camera/CameraRig.h"

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/PolygonCollider2D.h"

namespace engine {

void CameraRig::Configure(const ConfigNode& fields) {
    fields.Reference("follow", follow_);
    fields.Reference("boundingShape", boundingShape_);
}

void CameraRig::SetBoundingShape(PolygonCollider2D* shape) {
    boundingShape_ = shape;
    cachedBounds_.reset();
}

Vector2 CameraRig::Confine(Vector2 point) {
    if (!boundingShape_) return point;
    if (!cachedBounds_) cachedBounds_ = boundingShape_->bounds();
    const Vector3 lo = cachedBounds_->min(), hi = cachedBounds_->max();
    return {Mathf::Clamp(point.x, lo.x, hi.x), Mathf::Clamp(point.y, lo.y, hi.y)};
}

void CameraRig::LateUpdate() {
    if (!follow_) return;
    const Vector2 target = Confine(Vector2(follow_->transform().position()));
    const Vector3 own = transform().position();
    transform().SetPosition({target.x, target.y, own.z});
}

HOLLOWMERE_REGISTER_COMPONENT(CameraRig)

}  // namespace engine
