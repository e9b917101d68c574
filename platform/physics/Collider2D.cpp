#include "platform/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace engine {
namespace {

Vector2 Place(Vector2 local, Vector3 scale, float degrees, Vector3 position) {
    Vector2 v{local.x * scale.x, local.y * scale.y};
    if (degrees != 0.0f) {
        const float r = degrees * Mathf::Deg2Rad;
        const float c = std::cos(r), s = std::sin(r);
        v = {v.x * c - v.y * s, v.x * s + v.y * c};
    }
    return {v.x + position.x, v.y + position.y};
}

}  // namespace

GameObject* Collision2D::gameObject() const {
    return collider ? &collider->gameObject() : nullptr;
}

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
    if (entry_) PhysicsWorld::Get().RemoveCollider(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) return;
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::SetFriction(float friction) {
    friction_ = std::max(friction, 0.0f);
    if (entry_)
        for (b2Fixture* f : entry_->fixtures) f->SetFriction(friction_);
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness_ = Mathf::Clamp01(bounciness);
    if (entry_)
        for (b2Fixture* f : entry_->fixtures) f->SetRestitution(bounciness_);
}

void Collider2D::ShapeChanged() {
    if (entry_) entry_->shapeDirty = true;
}

int Collider2D::layer() const {
    return gameObject().layer();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody2D>();
}

ColliderGeometry Collider2D::WorldGeometry() const {
    ColliderGeometry g = LocalGeometry();
    const Transform& t = transform();
    const Vector3 position = t.position();
    const Vector3 scale = t.lossyScale();
    const float angle = t.eulerAngles().z;
    if (g.kind == ColliderGeometry::Kind::Circle) {
        g.center = Place(g.center, scale, angle, position);
        g.radius *= std::max(std::fabs(scale.x), std::fabs(scale.y));
        return g;
    }
    for (auto& outline : g.outlines)
        for (Vector2& v : outline) v = Place(v, scale, angle, position);
    return g;
}

Bounds Collider2D::bounds() const {
    const ColliderGeometry g = WorldGeometry();
    Vector2 lower, upper;
    const float z = transform().position().z;
    if (!g.Extent(lower, upper)) return {transform().position(), {}};
    return {Vector3{(lower.x + upper.x) / 2, (lower.y + upper.y) / 2, z},
            Vector3{(upper.x - lower.x) / 2, (upper.y - lower.y) / 2, 0}};
}

Vector2 Collider2D::ClosestPoint(Vector2 position) const {
    return WorldGeometry().ClosestPoint(position);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    return WorldGeometry().Contains(point);
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    const PhysicsWorld* w = PhysicsWorld::Current();
    return w && w->IsTouching(*this, other);
}

bool Collider2D::IsTouchingLayers(std::int32_t layerMask) const {
    const PhysicsWorld* w = PhysicsWorld::Current();
    return w && w->IsTouchingLayers(*this, layerMask);
}

int Collider2D::OverlapCollider(const ContactFilter2D& filter, std::vector<Collider2D*>& results) const {
    results.clear();
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->OverlapCollider(*this, filter, results);
    return static_cast<int>(results.size());
}

RaycastHit2D Collider2D::Raycast(Vector2 direction, const ContactFilter2D& filter, float distance) const {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) return {};
    const Rigidbody2D* rb = attachedRigidbody();
    const Vector2 origin = rb ? rb->position() : Vector2(transform().position());
    std::vector<RaycastHit2D> hits;
    w->Raycast(origin, direction, distance, filter, this, hits);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

void Collider2D::Configure(const ConfigNode& fields) {
    SetIsTrigger(fields.Bool("isTrigger", isTrigger_));
    SetOffset(fields.Vec2("offset", offset_));
    SetFriction(fields.Float("friction", friction_));
    SetBounciness(fields.Float("bounciness", bounciness_));
}

void Collider2D::Awake() {
    PhysicsWorld::Get().AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->DetachCollider(*this);
}

void Collider2D::OnDestroy() {
    if (entry_) PhysicsWorld::Get().RemoveCollider(*this);
}

}  // namespace engine
