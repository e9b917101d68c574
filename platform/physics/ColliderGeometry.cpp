#include "platform/physics/ColliderGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

namespace engine {
namespace {

constexpr float kEdgeTolerance = 1e-6f;

float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool InsideOutline(const std::vector<Vector2>& outline, Vector2 p) {
    const size_t n = outline.size();
    if (n < 3) return false;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vector2 a = outline[i], b = outline[j];
        if (Vector2::Distance(geometry2d::ClosestPointOnSegment(p, a, b), p) <= kEdgeTolerance) return true;
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

bool PointInTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon; false when it stalls.
bool Triangulate(const std::vector<Vector2>& v, std::vector<std::vector<int>>& triangles) {
    std::vector<int> ring(v.size());
    for (size_t i = 0; i < v.size(); ++i) ring[i] = static_cast<int>(i);
    while (ring.size() > 3) {
        const size_t n = ring.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            const int a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            const float turn = Cross(v[a], v[b], v[c]);
            if (std::fabs(turn) <= 1e-12f) {
                ring.erase(ring.begin() + static_cast<long>(i));  // a flat corner adds no area
                clipped = true;
                break;
            }
            if (turn < 0) continue;
            bool blocked = false;
            for (const int k : ring) {
                if (k == a || k == b || k == c) continue;
                if (PointInTriangle(v[k], v[a], v[b], v[c])) {
                    blocked = true;
                    break;
                }
            }
            if (blocked) continue;
            triangles.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped) return false;
    }
    if (ring.size() == 3 && Cross(v[ring[0]], v[ring[1]], v[ring[2]]) > 0) triangles.push_back(ring);
    return true;
}

bool IndexRingConvex(const std::vector<Vector2>& v, const std::vector<int>& ring) {
    const size_t n = ring.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross(v[ring[i]], v[ring[(i + 1) % n]], v[ring[(i + 2) % n]]) < -1e-9f) return false;
    return true;
}

// Rotates a ring so that it starts at the given vertex.
std::vector<int> StartingAt(const std::vector<int>& ring, int vertex) {
    const auto it = std::find(ring.begin(), ring.end(), vertex);
    std::vector<int> out(it, ring.end());
    out.insert(out.end(), ring.begin(), it);
    return out;
}

// Greedy merging of neighbouring pieces while the result stays convex and small enough.
void MergePieces(const std::vector<Vector2>& v, std::vector<std::vector<int>>& pieces) {
    std::map<std::pair<int, int>, size_t> owner;
    auto index = [&](size_t p) {
        const auto& ring = pieces[p];
        for (size_t i = 0; i < ring.size(); ++i) owner[{ring[i], ring[(i + 1) % ring.size()]}] = p;
    };
    for (size_t p = 0; p < pieces.size(); ++p) index(p);
    std::vector<bool> dead(pieces.size(), false);
    bool changed = true;
    while (changed) {
        changed = false;
        for (size_t p = 0; p < pieces.size(); ++p) {
            if (dead[p]) continue;
            for (size_t e = 0; e < pieces[p].size(); ++e) {
                const int a = pieces[p][e], b = pieces[p][(e + 1) % pieces[p].size()];
                const auto it = owner.find({b, a});
                if (it == owner.end() || it->second == p || dead[it->second]) continue;
                const size_t q = it->second;
                if (pieces[p].size() + pieces[q].size() - 2 > static_cast<size_t>(geometry2d::kMaxPieceVertices))
                    continue;
                std::vector<int> merged = StartingAt(pieces[p], b);       // b ... a
                const std::vector<int> other = StartingAt(pieces[q], a);  // a ... b
                merged.insert(merged.end(), other.begin() + 1, other.end() - 1);
                if (!IndexRingConvex(v, merged)) continue;
                owner.erase({a, b});
                owner.erase({b, a});
                pieces[p] = std::move(merged);
                pieces[q].clear();
                dead[q] = true;
                index(p);
                changed = true;
                break;
            }
        }
    }
    std::erase_if(pieces, [](const std::vector<int>& r) { return r.empty(); });
}

// A convex counter-clockwise polygon in fans of at most the piece limit.
void SplitConvex(const std::vector<Vector2>& hull, std::vector<std::vector<Vector2>>& pieces) {
    const size_t n = hull.size();
    if (n < 3) return;
    if (n <= static_cast<size_t>(geometry2d::kMaxPieceVertices)) {
        pieces.push_back(hull);
        return;
    }
    const size_t step = geometry2d::kMaxPieceVertices - 2;
    for (size_t start = 1; start + 1 < n; start += step) {
        std::vector<Vector2> piece{hull[0]};
        for (size_t k = start; k <= std::min(start + step, n - 1); ++k) piece.push_back(hull[k]);
        if (piece.size() >= 3) pieces.push_back(std::move(piece));
    }
}

}  // namespace

ColliderGeometry ColliderGeometry::Circle(Vector2 c, float r) {
    ColliderGeometry g;
    g.kind = Kind::Circle;
    g.center = c;
    g.radius = std::fabs(r);
    return g;
}

ColliderGeometry ColliderGeometry::Polygon(std::vector<Vector2> outline) {
    ColliderGeometry g;
    g.kind = Kind::Polygons;
    g.outlines.push_back(std::move(outline));
    return g;
}

bool ColliderGeometry::empty() const {
    if (kind == Kind::Circle) return false;
    if (kind == Kind::None) return true;
    return std::none_of(outlines.begin(), outlines.end(), [](const auto& o) { return o.size() >= 3; });
}

bool ColliderGeometry::Contains(Vector2 p) const {
    if (kind == Kind::Circle) return (p - center).sqrMagnitude() <= radius * radius + kEdgeTolerance;
    return std::any_of(outlines.begin(), outlines.end(), [p](const auto& o) { return InsideOutline(o, p); });
}

Vector2 ColliderGeometry::ClosestPoint(Vector2 p) const {
    if (empty() || Contains(p)) return p;
    if (kind == Kind::Circle) return center + (p - center).normalized() * radius;
    Vector2 best = p;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& o : outlines) {
        if (o.size() < 2) continue;
        for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++) {
            const Vector2 c = geometry2d::ClosestPointOnSegment(p, o[j], o[i]);
            const float d = (c - p).sqrMagnitude();
            if (d < bestDistance) {
                bestDistance = d;
                best = c;
            }
        }
    }
    return best;
}

bool ColliderGeometry::Extent(Vector2& lower, Vector2& upper) const {
    if (kind == Kind::Circle) {
        lower = center - Vector2{radius, radius};
        upper = center + Vector2{radius, radius};
        return true;
    }
    bool any = false;
    for (const auto& o : outlines)
        for (const Vector2& v : o) {
            if (!any) {
                lower = upper = v;
                any = true;
            }
            lower = {std::min(lower.x, v.x), std::min(lower.y, v.y)};
            upper = {std::max(upper.x, v.x), std::max(upper.y, v.y)};
        }
    return any;
}

namespace geometry2d {

float SignedArea(const std::vector<Vector2>& o) {
    double twice = 0;
    for (size_t i = 0, j = o.size() - 1; i < o.size(); j = i++)
        twice += static_cast<double>(o[j].x) * o[i].y - static_cast<double>(o[i].x) * o[j].y;
    return static_cast<float>(twice / 2);
}

bool IsConvex(const std::vector<Vector2>& o) {
    const size_t n = o.size();
    if (n < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        const float c = Cross(o[i], o[(i + 1) % n], o[(i + 2) % n]);
        if (std::fabs(c) <= 1e-12f) continue;
        const int s = c > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return sign != 0;
}

Vector2 ClosestPointOnSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len = ab.sqrMagnitude();
    if (len <= 0) return a;
    const float t = Mathf::Clamp01(Vector2::Dot(p - a, ab) / len);
    return a + ab * t;
}

std::vector<Vector2> Cleaned(const std::vector<Vector2>& outline, float tolerance) {
    std::vector<Vector2> out;
    for (const Vector2& v : outline) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
        if (!out.empty() && Vector2::Distance(out.back(), v) <= tolerance) continue;
        out.push_back(v);
    }
    while (out.size() > 1 && Vector2::Distance(out.front(), out.back()) <= tolerance) out.pop_back();
    return out;
}

std::vector<Vector2> ConvexHull(std::vector<Vector2> points) {
    std::sort(points.begin(), points.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(
        std::unique(points.begin(), points.end(), [](Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }),
        points.end());
    if (points.size() < 3) return points;
    std::vector<Vector2> hull(points.size() * 2);
    size_t k = 0;
    for (const Vector2& p : points) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    hull.resize(k - 1);
    return hull;
}

bool ConvexPieces(const std::vector<Vector2>& outline, std::vector<std::vector<Vector2>>& pieces) {
    std::vector<Vector2> v = Cleaned(outline);
    if (v.size() < 3 || v.size() > kMaxOutlineVertices) return false;
    const float area = SignedArea(v);
    if (std::fabs(area) <= 1e-9f) return false;
    if (area < 0) std::reverse(v.begin(), v.end());
    if (IsConvex(v)) {
        SplitConvex(ConvexHull(v), pieces);
        return true;
    }
    std::vector<std::vector<int>> rings;
    if (!Triangulate(v, rings)) {
        SplitConvex(ConvexHull(v), pieces);
        return false;
    }
    MergePieces(v, rings);
    for (const auto& ring : rings) {
        std::vector<Vector2> piece;
        for (const int i : ring) piece.push_back(v[i]);
        pieces.push_back(std::move(piece));
    }
    return true;
}

}  // namespace geometry2d
}  // namespace engine
