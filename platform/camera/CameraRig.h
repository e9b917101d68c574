#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {

class GameObject;
class PolygonCollider2D;

// The follow camera: every late update it moves to its follow target (x and y; its own z
// stays), kept inside the confining shape's bounds when it has one. The bounds are computed
// once and kept until the cache is cleared, as a confiner does with its path.
class CameraRig : public Component {
public:
    // "follow": the object to follow; "boundingShape": an object with a PolygonCollider2D.
    void Configure(const ConfigNode& fields) override;
    void LateUpdate() override;

    GameObject* Follow() const { return follow_.get(); }
    void SetFollow(GameObject* target) { follow_ = target; }

    PolygonCollider2D* BoundingShape() const { return boundingShape_.get(); }
    // None removes the confinement.
    void SetBoundingShape(PolygonCollider2D* shape);
    // Forgets the cached bounds; the next confinement reads the shape again.
    void InvalidateConfinerCache() { cachedBounds_.reset(); }
    bool HasCachedConfiner() const { return cachedBounds_.has_value(); }

    // The point moved inside the confining bounds (the point itself without a shape).
    Vector2 Confine(Vector2 point);

private:
    Ref<GameObject> follow_;
    Ref<PolygonCollider2D> boundingShape_;
    std::optional<Bounds> cachedBounds_;
};

}  // namespace engine
