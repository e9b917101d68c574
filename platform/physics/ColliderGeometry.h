#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// The outline of a collider in one coordinate space: a circle, or one or more closed polygons.
// Polygons may be concave and wound either way; overlapping outlines form their union.
struct ColliderGeometry {
    enum class Kind { None, Circle, Polygons };

    Kind kind = Kind::None;
    Vector2 center;
    float radius = 0;
    std::vector<std::vector<Vector2>> outlines;

    static ColliderGeometry Circle(Vector2 center, float radius);
    static ColliderGeometry Polygon(std::vector<Vector2> outline);

    bool empty() const;
    // Points on an edge count as inside.
    bool Contains(Vector2 point) const;
    Vector2 ClosestPoint(Vector2 point) const;
    // Lower and upper corners of the axis-aligned bounds; false when empty.
    bool Extent(Vector2& lower, Vector2& upper) const;
};

namespace geometry2d {

// Largest number of vertices one convex piece may have (the simulation's limit).
inline constexpr int kMaxPieceVertices = 8;
// Paths longer than this are refused rather than decomposed.
inline constexpr size_t kMaxOutlineVertices = 1024;

float SignedArea(const std::vector<Vector2>& outline);
bool IsConvex(const std::vector<Vector2>& outline);
Vector2 ClosestPointOnSegment(Vector2 p, Vector2 a, Vector2 b);
// Drops repeated points (closer than the tolerance) and the closing duplicate.
std::vector<Vector2> Cleaned(const std::vector<Vector2>& outline, float tolerance = 1e-6f);
// Splits a simple polygon into convex pieces of at most kMaxPieceVertices, each wound
// counter-clockwise. False when the outline is not a simple polygon (pieces then hold its hull).
bool ConvexPieces(const std::vector<Vector2>& outline, std::vector<std::vector<Vector2>>& pieces);
std::vector<Vector2> ConvexHull(std::vector<Vector2> points);

}  // namespace geometry2d
}  // namespace engine
