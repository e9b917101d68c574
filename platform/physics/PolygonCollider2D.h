#pragma once

#include <vector>

#include "platform/physics/Collider2D.h"

namespace engine {

// One or more closed paths in the object's local space (before the offset). Each path is a
// solid polygon, convex or not; paths are not holes in one another.
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D();

    // The first path.
    const std::vector<Vector2>& points() const;
    void SetPoints(std::vector<Vector2> points);
    int pathCount() const { return static_cast<int>(paths_.size()); }
    void SetPathCount(int count);
    // An empty path for an index out of range.
    const std::vector<Vector2>& GetPath(int index) const;
    void SetPath(int index, std::vector<Vector2> points);

    // Fields: those of Collider2D, "points" (a list of [x, y]) or "paths" (a list of such lists).
    void Configure(const ConfigNode& fields) override;

protected:
    ColliderGeometry LocalGeometry() const override;

private:
    std::vector<std::vector<Vector2>> paths_;
};

}  // namespace engine
