#include "platform/physics/internal/FixtureOverlap.h"

#include <algorithm>
#include <cmath>

namespace engine::physics_internal {
namespace {

constexpr float kMinPieceArea = 1e-6f;

float CoreRadius(const b2Shape& shape) {
    return shape.GetType() == b2Shape::e_circle ? shape.m_radius : 0.0f;
}

bool Within(const b2DistanceProxy& a, const b2Transform& xa, float ra, const b2DistanceProxy& b, const b2Transform& xb,
            float rb) {
    b2DistanceInput input;
    input.proxyA = a;
    input.proxyB = b;
    input.transformA = xa;
    input.transformB = xb;
    input.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output.distance <= ra + rb + kTouchTolerance;
}

}  // namespace

b2AABB ComputedBoxOf(const b2Fixture& f) {
    b2AABB box;
    f.GetShape()->ComputeAABB(&box, f.GetBody()->GetTransform(), 0);
    return box;
}

b2AABB BoxOf(const b2Fixture& f) {
    if (f.GetBody()->IsEnabled()) return f.GetAABB(0);
    // The library gives a fixture's user data from a mutable fixture only.
    if (const auto* e = reinterpret_cast<const ColliderEntry*>(const_cast<b2Fixture&>(f).GetUserData().pointer))
        for (size_t i = 0; i < e->fixtures.size() && i < e->apartBoxes.size(); ++i)
            if (e->fixtures[i] == &f) return e->apartBoxes[i];
    b2AABB box;
    f.GetShape()->ComputeAABB(&box, f.GetBody()->GetTransform(), 0);
    return box;
}

namespace {

float SegmentDistanceSquared(const b2Vec2& p, const b2Vec2& a, const b2Vec2& b) {
    const b2Vec2 d = b - a;
    const float length = b2Dot(d, d);
    const float t = length > 0 ? b2Clamp(b2Dot(p - a, d) / length, 0.0f, 1.0f) : 0.0f;
    return b2DistanceSquared(p, a + t * d);
}

// A circle and a convex polygon, the commonest pair (a round body in a box zone), by the
// distance from the circle's centre to the polygon instead of the general search.
bool CircleMeetsPolygon(const b2Fixture& circleFixture, const b2Fixture& polygonFixture) {
    const auto& circle = static_cast<const b2CircleShape&>(*circleFixture.GetShape());
    const auto& polygon = static_cast<const b2PolygonShape&>(*polygonFixture.GetShape());
    const b2Vec2 centre =
        b2MulT(polygonFixture.GetBody()->GetTransform(), b2Mul(circleFixture.GetBody()->GetTransform(), circle.m_p));
    const float reach = circle.m_radius + kTouchTolerance;
    bool inside = true;
    for (int32 i = 0; i < polygon.m_count; ++i) {
        const float separation = b2Dot(polygon.m_normals[i], centre - polygon.m_vertices[i]);
        if (separation > reach) return false;
        inside = inside && separation <= 0;
    }
    if (inside) return true;
    for (int32 i = 0; i < polygon.m_count; ++i) {
        const b2Vec2& next = polygon.m_vertices[i + 1 < polygon.m_count ? i + 1 : 0];
        if (SegmentDistanceSquared(centre, polygon.m_vertices[i], next) <= reach * reach) return true;
    }
    return false;
}

}  // namespace

bool FixturesOverlap(const b2Fixture& f, const b2Fixture& g) {
    const b2Shape::Type ft = f.GetShape()->GetType(), gt = g.GetShape()->GetType();
    if (ft == b2Shape::e_circle && gt == b2Shape::e_polygon) return CircleMeetsPolygon(f, g);
    if (ft == b2Shape::e_polygon && gt == b2Shape::e_circle) return CircleMeetsPolygon(g, f);
    b2DistanceProxy pf, pg;
    pf.Set(f.GetShape(), 0);
    pg.Set(g.GetShape(), 0);
    return Within(pf, f.GetBody()->GetTransform(), CoreRadius(*f.GetShape()), pg, g.GetBody()->GetTransform(),
                  CoreRadius(*g.GetShape()));
}

bool ShapeOverlapsFixture(const QueryShape& shape, const b2Fixture& f) {
    b2DistanceProxy ps, pf;
    ps.Set(shape.vertices.data(), static_cast<int32>(shape.vertices.size()), shape.radius);
    pf.Set(f.GetShape(), 0);
    b2Transform identity;
    identity.SetIdentity();
    return Within(ps, identity, shape.radius, pf, f.GetBody()->GetTransform(), CoreRadius(*f.GetShape()));
}

bool FixtureContains(const b2Fixture& f, Vector2 point) {
    const b2Vec2 local = b2MulT(f.GetBody()->GetTransform(), ToB2(point));
    const b2Shape& shape = *f.GetShape();
    if (shape.GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(shape);
        const float reach = circle.m_radius + kTouchTolerance;
        return (local - circle.m_p).LengthSquared() <= reach * reach;
    }
    if (shape.GetType() != b2Shape::e_polygon) return false;
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    for (int32 i = 0; i < polygon.m_count; ++i)
        if (b2Dot(polygon.m_normals[i], local - polygon.m_vertices[i]) > kTouchTolerance) return false;
    return true;
}

bool UsablePiece(std::vector<b2Vec2>& points) {
    std::vector<b2Vec2> welded;
    const float weld = 0.5f * b2_linearSlop;
    for (const b2Vec2& p : points)
        if (std::none_of(welded.begin(), welded.end(),
                         [&](const b2Vec2& q) { return b2DistanceSquared(p, q) < weld * weld; }))
            welded.push_back(p);
    if (welded.size() < 3 || welded.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
    double twice = 0;
    for (size_t i = 0, j = welded.size() - 1; i < welded.size(); j = i++)
        twice += static_cast<double>(welded[j].x) * welded[i].y - static_cast<double>(welded[i].x) * welded[j].y;
    if (std::fabs(twice) / 2 < kMinPieceArea) return false;
    points = std::move(welded);
    return true;
}

b2AABB AabbOf(const QueryShape& shape) {
    b2AABB box;
    box.lowerBound = box.upperBound = shape.vertices.front();
    for (const b2Vec2& v : shape.vertices) {
        box.lowerBound = b2Min(box.lowerBound, v);
        box.upperBound = b2Max(box.upperBound, v);
    }
    const b2Vec2 r(shape.radius + kTouchTolerance, shape.radius + kTouchTolerance);
    box.lowerBound -= r;
    box.upperBound += r;
    return box;
}

}  // namespace engine::physics_internal
