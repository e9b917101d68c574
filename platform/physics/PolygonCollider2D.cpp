#include "platform/physics/PolygonCollider2D.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace engine {

HOLLOWMERE_REGISTER_COMPONENT(PolygonCollider2D)

namespace {

constexpr int kMaxPaths = 1024;

const std::vector<Vector2>& NoPath() {
    static const std::vector<Vector2> empty;
    return empty;
}

bool ReadPoint(const nlohmann::json& j, Vector2& out) {
    if (j.is_array() && j.size() >= 2 && j[0].is_number() && j[1].is_number()) {
        out = {j[0].get<float>(), j[1].get<float>()};
        return true;
    }
    if (j.is_object() && j.contains("x") && j.contains("y") && j["x"].is_number() && j["y"].is_number()) {
        out = {j["x"].get<float>(), j["y"].get<float>()};
        return true;
    }
    return false;
}

bool ReadPath(const nlohmann::json& j, std::vector<Vector2>& out) {
    if (!j.is_array()) return false;
    out.clear();
    for (const auto& element : j) {
        Vector2 p;
        if (!ReadPoint(element, p)) return false;
        out.push_back(p);
    }
    return true;
}

}  // namespace

PolygonCollider2D::PolygonCollider2D() : paths_(1) {}

const std::vector<Vector2>& PolygonCollider2D::points() const {
    return paths_.empty() ? NoPath() : paths_.front();
}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    if (paths_.empty()) paths_.resize(1);
    SetPath(0, std::move(points));
}

void PolygonCollider2D::SetPathCount(int count) {
    if (count < 0 || count > kMaxPaths) {
        Log::Error("PolygonCollider2D on '" + gameObject().name() + "': " + std::to_string(count) +
                   " is not a usable path count");
        return;
    }
    paths_.resize(static_cast<size_t>(count));
    ShapeChanged();
}

const std::vector<Vector2>& PolygonCollider2D::GetPath(int index) const {
    return index >= 0 && index < pathCount() ? paths_[static_cast<size_t>(index)] : NoPath();
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    const std::string who = "PolygonCollider2D on '" + gameObject().name() + "': ";
    if (index < 0 || index >= pathCount()) {
        Log::Error(who + "there is no path " + std::to_string(index));
        return;
    }
    if (points.size() > geometry2d::kMaxOutlineVertices) {
        Log::Error(who + "a path of " + std::to_string(points.size()) + " points is too long");
        return;
    }
    for (const Vector2& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            Log::Error(who + "path points must be finite");
            return;
        }
    if (!points.empty() && points.size() < 3) Log::Warning(who + "a path needs at least three points");
    paths_[static_cast<size_t>(index)] = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::Configure(const ConfigNode& fields) {
    Collider2D::Configure(fields);
    const std::string who = "PolygonCollider2D on '" + gameObject().name() + "': ";
    std::vector<std::vector<Vector2>> paths;
    if (fields.Has("paths")) {
        const auto& raw = fields.Raw()["paths"];
        if (!raw.is_array()) {
            Log::Error(who + "field 'paths' should be a list of point lists");
            return;
        }
        for (const auto& path : raw) {
            paths.emplace_back();
            if (!ReadPath(path, paths.back())) {
                Log::Error(who + "field 'paths' should be a list of point lists");
                return;
            }
        }
    } else if (fields.Has("points")) {
        paths.emplace_back();
        if (!ReadPath(fields.Raw()["points"], paths.back())) {
            Log::Error(who + "field 'points' should be a list of [x, y] points");
            return;
        }
    } else {
        return;
    }
    if (static_cast<int>(paths.size()) > kMaxPaths) {
        Log::Error(who + "too many paths");
        return;
    }
    paths_.assign(paths.size(), {});
    for (size_t i = 0; i < paths.size(); ++i) SetPath(static_cast<int>(i), std::move(paths[i]));
}

ColliderGeometry PolygonCollider2D::LocalGeometry() const {
    ColliderGeometry g;
    g.kind = ColliderGeometry::Kind::Polygons;
    const Vector2 o = offset();
    for (const auto& path : paths_) {
        std::vector<Vector2> outline;
        outline.reserve(path.size());
        for (const Vector2& p : path) outline.push_back(p + o);
        g.outlines.push_back(std::move(outline));
    }
    return g;
}

}  // namespace engine
