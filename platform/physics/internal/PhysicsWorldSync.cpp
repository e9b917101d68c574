// Keeping the simulation in line with the transforms.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/internal/FixtureCollector.h"
#include "platform/physics/internal/FixtureOverlap.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace engine {

using namespace physics_internal;

namespace {

constexpr float kRelativePoseTolerance = 1e-5f;
constexpr float kRelativeAngleTolerance = 1e-4f;
constexpr float kMinRadius = 1e-4f;

Vector2 Rotate(Vector2 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

void PhysicsWorld::Sync() {
    if (!world_) return;
    colliders_.Compact();
    bodies_.Compact();
    SqueezeRetests();
    bodies_.ForEach([this](BodyEntry& b) { SyncBody(b); });
    colliders_.ForEach([this](Entry& c) { SyncCollider(c); });
    bodies_.ForEach([this](BodyEntry& b) {
        if (b.massDirty) ApplyMass(b);
    });
}

void PhysicsWorld::SyncBody(BodyEntry& e) {
    if (!e.live) return;
    const Transform& t = e.owner->transform();
    const Vector3 p = t.position();
    const float angle = t.eulerAngles().z;
    if (p.x == e.syncedPosition.x && p.y == e.syncedPosition.y && angle == e.syncedAngle) return;
    e.body->SetTransform(b2Vec2(p.x, p.y), angle * Mathf::Deg2Rad);
    e.syncedPosition = p;
    e.syncedAngle = angle;
    if (e.body->GetType() != b2_staticBody) e.body->SetAwake(true);
    WakeAround(*e.body);
}

BodyEntry* PhysicsWorld::FindAttachment(const Collider2D& collider) const {
    const Rigidbody2D* rb = collider.gameObject().GetComponentInParent<Rigidbody2D>();
    return rb ? rb->entry_ : nullptr;
}

void PhysicsWorld::Attach(Entry& e, BodyEntry* body) {
    if (e.attached == body) return;
    if (e.attached) std::erase(e.attached->colliders, &e);
    e.attached = body;
    if (body) body->colliders.push_back(&e);
}

void PhysicsWorld::SyncCollider(Entry& e) {
    Collider2D& c = *e.owner;
    if (!c.isActiveAndEnabled()) {
        if (e.live) DestroyFixtures(e);
        return;
    }
    const GameObject* parent = c.gameObject().parent();
    BodyEntry* attached = e.attached;
    if (e.attachEpoch != attachEpoch_ || parent != e.parentSeen || e.shapeDirty || !e.live) {
        attached = FindAttachment(c);
        e.attachEpoch = attachEpoch_;
        e.parentSeen = parent;
    }
    const bool want = !attached || attached->live;
    if (!want || attached != e.attached) {
        if (e.live) DestroyFixtures(e);
        Attach(e, attached);
        if (!want) return;
    }
    const Transform& t = c.transform();
    const Vector3 scale = t.lossyScale();
    Vector2 position;
    float angle = 0;
    if (!attached) {
        position = t.position();
        angle = t.eulerAngles().z;
    } else if (&attached->owner->gameObject() != &c.gameObject()) {
        const Transform& bt = attached->owner->transform();
        const float bodyAngle = bt.eulerAngles().z;
        position = Rotate(Vector2(t.position()) - Vector2(bt.position()), -bodyAngle);
        angle = t.eulerAngles().z - bodyAngle;
    }
    bool rebuild = e.shapeDirty || !e.live || !(scale.x == e.builtScale.x && scale.y == e.builtScale.y);
    if (attached)
        rebuild = rebuild || std::fabs(position.x - e.builtPosition.x) > kRelativePoseTolerance ||
                  std::fabs(position.y - e.builtPosition.y) > kRelativePoseTolerance ||
                  std::fabs(angle - e.builtAngle) > kRelativeAngleTolerance;
    if (rebuild) {
        e.builtPosition = position;
        e.builtAngle = angle;
        e.builtScale = scale;
        BuildFixtures(e);
    } else if (!attached &&
               (position.x != e.builtPosition.x || position.y != e.builtPosition.y || angle != e.builtAngle)) {
        e.builtPosition = position;
        e.builtAngle = angle;
        e.ownBody->SetTransform(ToB2(position), angle * Mathf::Deg2Rad);
        KeepApartBoxes(e);
        // Queries before the next step find a trigger standing alone through this index.
        for (size_t i = 0; i < e.triggerProxies.size(); ++i) triggers_->Update(e.triggerProxies[i], *e.fixtures[i]);
        Retest(e);
        WakeAround(*e.ownBody);
    }
    SyncLayer(e);
}

void PhysicsWorld::SyncLayer(Entry& e) {
    const int layer = e.owner->layer();
    if (layer == e.layer && e.filterVersion == filterVersion_) return;
    e.layer = layer;
    e.filterVersion = filterVersion_;
    for (b2Fixture* f : e.fixtures) f->Refilter();
    Retest(e);
}

void PhysicsWorld::BuildFixtures(Entry& e) {
    DestroyFixtures(e);
    Collider2D& c = *e.owner;
    b2Body* body = nullptr;
    if (e.attached) {
        body = e.attached->body;
        e.attached->massDirty = true;
        if (body->GetType() != b2_staticBody) body->SetAwake(true);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        // A trigger standing alone stays out of the simulation's broad phase: the simulation
        // would pair it with every shape passing by only for the filter to refuse each pair.
        // The world's index of triggers finds it, from the moving side.
        def.enabled = !c.isTrigger();
        def.position = ToB2(e.builtPosition);
        def.angle = e.builtAngle * Mathf::Deg2Rad;
        e.ownBody = body = world_->CreateBody(&def);
    }
    const b2Transform xf = body->GetTransform();
    b2FixtureDef def;
    def.density = 1.0f;
    def.friction = c.friction();
    def.restitution = c.bounciness();
    def.isSensor = c.isTrigger();
    def.userData.pointer = reinterpret_cast<uintptr_t>(&e);
    const ColliderGeometry g = c.WorldGeometry();
    bool simple = true;
    if (g.kind == ColliderGeometry::Kind::Circle) {
        b2CircleShape circle;
        circle.m_p = b2MulT(xf, ToB2(g.center));
        circle.m_radius = std::max(g.radius, kMinRadius);
        def.shape = &circle;
        e.fixtures.push_back(body->CreateFixture(&def));
    } else {
        for (const auto& outline : g.outlines) {
            std::vector<std::vector<Vector2>> pieces;
            if (geometry2d::Cleaned(outline).size() >= 3) simple = geometry2d::ConvexPieces(outline, pieces) && simple;
            for (const auto& piece : pieces) {
                std::vector<b2Vec2> local;
                for (const Vector2& v : piece) local.push_back(b2MulT(xf, ToB2(v)));
                if (!UsablePiece(local)) continue;
                b2PolygonShape polygon;
                polygon.Set(local.data(), static_cast<int32>(local.size()));
                def.shape = &polygon;
                e.fixtures.push_back(body->CreateFixture(&def));
            }
        }
    }
    if (!e.warnedShape && (!simple || (e.fixtures.empty() && !g.empty()))) {
        e.warnedShape = true;
        Log::Warning(std::string("Collider2D on '") + c.gameObject().name() +
                     (simple ? "' is too small to take part in physics" : "' has a path that is not a simple polygon"));
    }
    KeepApartBoxes(e);
    if (c.isTrigger())
        for (b2Fixture* f : e.fixtures) e.triggerProxies.push_back(triggers_->Add(*f));
    e.live = true;
    e.shapeDirty = false;
    e.layer = c.layer();
    e.filterVersion = filterVersion_;
    Retest(e);
    WakeAround(*body);
}

void PhysicsWorld::DestroyFixtures(Entry& e) {
    for (const std::int32_t proxy : e.triggerProxies) triggers_->Remove(proxy);
    e.triggerProxies.clear();
    if (world_) {
        if (e.ownBody) {
            world_->DestroyBody(e.ownBody);
        } else {
            for (b2Fixture* f : e.fixtures) f->GetBody()->DestroyFixture(f);
            if (e.attached && !e.fixtures.empty()) e.attached->massDirty = true;
        }
    }
    if (e.live || !e.fixtures.empty()) Retest(e);
    e.nearVersion = 0;
    e.ownBody = nullptr;
    e.fixtures.clear();
    e.apartBoxes.clear();
    e.live = false;
}

void PhysicsWorld::KeepApartBoxes(Entry& e) {
    e.apartBoxes.clear();
    if (!e.ownBody || e.ownBody->IsEnabled()) return;
    for (const b2Fixture* f : e.fixtures) e.apartBoxes.push_back(ComputedBoxOf(*f));
}

void PhysicsWorld::WakeAround(const b2Body& body) {
    FixtureCollector near;
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) world_->QueryAABB(&near, BoxOf(*f));
    for (b2Fixture* f : near.found)
        if (f->GetBody() != &body && f->GetBody()->GetType() != b2_staticBody) f->GetBody()->SetAwake(true);
}

}  // namespace engine
