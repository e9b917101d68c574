#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>

#include "platform/physics/Collider2D.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace engine {

using physics_internal::QueryShape;

namespace {

struct Settings {
    Vector2 gravity;
    bool queriesHitTriggers = true;
    std::array<std::bitset<Physics2D::LayerCount>, Physics2D::LayerCount> ignored{};
};

Settings& settings() {
    static Settings s;
    return s;
}

int LayerIndex(int layer) {
    return static_cast<int>(static_cast<unsigned>(layer) & 31u);
}

ContactFilter2D MaskFilter(std::int32_t layerMask) {
    ContactFilter2D filter;
    filter.useTriggers = settings().queriesHitTriggers;
    filter.SetLayerMask(layerMask);
    return filter;
}

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

QueryShape Box(Vector2 center, Vector2 size, float angleDegrees) {
    QueryShape shape;
    if (!Finite(center) || !Finite(size) || !std::isfinite(angleDegrees)) return shape;
    const float hx = std::fabs(size.x) / 2, hy = std::fabs(size.y) / 2;
    const float r = angleDegrees * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    for (const Vector2 corner : {Vector2{-hx, -hy}, Vector2{hx, -hy}, Vector2{hx, hy}, Vector2{-hx, hy}})
        shape.vertices.push_back({center.x + corner.x * c - corner.y * s, center.y + corner.x * s + corner.y * c});
    return shape;
}

QueryShape Circle(Vector2 center, float radius) {
    QueryShape shape;
    if (!Finite(center) || !std::isfinite(radius)) return shape;
    shape.vertices.push_back({center.x, center.y});
    shape.radius = std::fabs(radius);
    return shape;
}

std::vector<Collider2D*> Overlap(const QueryShape& shape, std::int32_t layerMask) {
    std::vector<Collider2D*> out;
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->OverlapShape(shape, MaskFilter(layerMask), nullptr, out);
    return out;
}

int CopyInto(const std::vector<Collider2D*>& found, Collider2D** results, int capacity) {
    if (!results || capacity <= 0) return 0;
    const int count = std::min(capacity, static_cast<int>(found.size()));
    std::copy_n(found.begin(), count, results);
    return count;
}

}  // namespace

Vector2 Physics2D::gravity() {
    return settings().gravity;
}

void Physics2D::SetGravity(Vector2 gravity) {
    if (!Finite(gravity)) return;
    settings().gravity = gravity;
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->SetGravity(gravity);
}

bool Physics2D::queriesHitTriggers() {
    return settings().queriesHitTriggers;
}
void Physics2D::SetQueriesHitTriggers(bool hit) {
    settings().queriesHitTriggers = hit;
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    const int a = LayerIndex(layerA), b = LayerIndex(layerB);
    settings().ignored[a][b] = ignore;
    settings().ignored[b][a] = ignore;
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->LayerMatrixChanged();
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    return settings().ignored[LayerIndex(layerA)][LayerIndex(layerB)];
}

void Physics2D::ResetSettings() {
    settings() = Settings{};
    if (PhysicsWorld* w = PhysicsWorld::Current()) {
        w->SetGravity(settings().gravity);
        w->LayerMatrixChanged();
    }
}

void Physics2D::SyncTransforms() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Sync();
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, std::int32_t layerMask) {
    const auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, std::int32_t layerMask) {
    std::vector<Collider2D*> out;
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->OverlapPoint(point, MaskFilter(layerMask), out);
    return out;
}

int Physics2D::OverlapPointNonAlloc(Vector2 point, Collider2D** results, int capacity, std::int32_t layerMask) {
    return CopyInto(OverlapPointAll(point, layerMask), results, capacity);
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, std::int32_t layerMask) {
    const auto all = OverlapBoxAll(center, size, angleDegrees, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                  std::int32_t layerMask) {
    return Overlap(Box(center, size, angleDegrees), layerMask);
}

int Physics2D::OverlapBoxNonAlloc(Vector2 center, Vector2 size, float angleDegrees, Collider2D** results, int capacity,
                                  std::int32_t layerMask) {
    return CopyInto(OverlapBoxAll(center, size, angleDegrees, layerMask), results, capacity);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, std::int32_t layerMask) {
    const auto all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, std::int32_t layerMask) {
    return Overlap(Circle(center, radius), layerMask);
}

int Physics2D::OverlapCircleNonAlloc(Vector2 center, float radius, Collider2D** results, int capacity,
                                     std::int32_t layerMask) {
    return CopyInto(OverlapCircleAll(center, radius, layerMask), results, capacity);
}

int Physics2D::OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                               std::vector<Collider2D*>& results) {
    return collider.OverlapCollider(filter, results);
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, std::int32_t layerMask) {
    return Raycast(origin, direction, MaskFilter(layerMask), distance);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                std::int32_t layerMask) {
    std::vector<RaycastHit2D> hits;
    if (PhysicsWorld* w = PhysicsWorld::Current())
        w->Raycast(origin, direction, distance, MaskFilter(layerMask), nullptr, hits);
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, const ContactFilter2D& filter, float distance) {
    std::vector<RaycastHit2D> hits;
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Raycast(origin, direction, distance, filter, nullptr, hits);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace engine
