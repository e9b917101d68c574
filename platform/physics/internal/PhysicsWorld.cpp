#include "platform/physics/internal/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/internal/FixtureOverlap.h"

namespace engine {

using namespace physics_internal;

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kRelativePoseTolerance = 1e-5f;
constexpr float kRelativeAngleTolerance = 1e-4f;
constexpr float kMinRadius = 1e-4f;
constexpr float kLongestRay = 1e6f;

PhysicsWorld* instance = nullptr;

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

Vector2 Rotate(Vector2 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float r = degrees * Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

std::uint64_t Packed(int a, int b) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
}

PairKey KeyOf(const ColliderEntry& x, const ColliderEntry& y, bool trigger) {
    return x.id < y.id ? PairKey{x.id, y.id, trigger} : PairKey{y.id, x.id, trigger};
}

bool LayerIn(std::int32_t mask, int layer) {
    return (static_cast<std::uint32_t>(mask) & (1u << (static_cast<unsigned>(layer) & 31u))) != 0;
}

template <class F>
void Guarded(const char* hook, Component& c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(hook) + " of " + c.gameObject().name() + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(hook) + " of " + c.gameObject().name() + " failed");
    }
}

class FixtureCollector : public b2QueryCallback {
public:
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* fixture) override {
        found.push_back(fixture);
        return true;
    }
};

}  // namespace

// ---- Box2D callbacks ----

class PhysicsWorld::Filter : public b2ContactFilter {
public:
    explicit Filter(PhysicsWorld& world) : world_(world) {}
    // Triggers are found by the world itself, so the simulation only pairs solid shapes.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (a->IsSensor() || b->IsSensor()) return false;
        const Entry* ea = world_.EntryOf(a);
        const Entry* eb = world_.EntryOf(b);
        if (!ea || !eb) return false;
        return !Physics2D::GetIgnoreLayerCollision(ea->owner->layer(), eb->owner->layer());
    }

private:
    PhysicsWorld& world_;
};

class PhysicsWorld::Listener : public b2ContactListener {
public:
    explicit Listener(PhysicsWorld& world) : world_(world) {}
    // Keeps how a contact looked when it began, before the solver changed the velocities.
    void BeginContact(b2Contact* contact) override {
        if (!world_.stepping_) return;
        const Entry* a = world_.EntryOf(contact->GetFixtureA());
        const Entry* b = world_.EntryOf(contact->GetFixtureB());
        if (!a || !b || a == b) return;
        const PairKey key = KeyOf(*a, *b, false);
        if (world_.beginInfo_.count(key)) return;
        const bool swapped = a->id > b->id;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        ContactInfo info;
        info.count = contact->GetManifold()->pointCount;
        info.normal = FromB2(swapped ? -manifold.normal : manifold.normal);
        b2Body* low = swapped ? contact->GetFixtureB()->GetBody() : contact->GetFixtureA()->GetBody();
        b2Body* high = swapped ? contact->GetFixtureA()->GetBody() : contact->GetFixtureB()->GetBody();
        b2Vec2 at = info.count > 0 ? manifold.points[0] : high->GetWorldCenter();
        for (int i = 0; i < info.count && i < 2; ++i) info.points[i] = FromB2(manifold.points[i]);
        info.relativeVelocity =
            FromB2(high->GetLinearVelocityFromWorldPoint(at) - low->GetLinearVelocityFromWorldPoint(at));
        world_.beginInfo_[key] = info;
    }

private:
    PhysicsWorld& world_;
};

// ---- Lifetime ----

PhysicsWorld::PhysicsWorld() : filter_(std::make_unique<Filter>(*this)), listener_(std::make_unique<Listener>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
    if (instance == this) instance = nullptr;
}

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    instance = &world;
    return world;
}

PhysicsWorld* PhysicsWorld::Current() {
    return instance && instance->world_ ? instance : nullptr;
}

void PhysicsWorld::EnsureReady() {
    if (!Empty()) return;
    if (Busy()) {
        // Everything went away during our own step; the hook is still in place.
        if (!world_) world_ = std::make_unique<b2World>(ToB2(Physics2D::gravity()));
    } else {
        // Engine::Reset drops every hook, so a world that starts afresh installs its own again.
        world_ = std::make_unique<b2World>(ToB2(Physics2D::gravity()));
        if (hookId_) Engine::Get().RemoveHook(hookId_);
        hookId_ = Engine::Get().AddPhysicsStepHook([](float step) {
            if (PhysicsWorld* w = Current()) w->Step(step);
        });
    }
    world_->SetContactFilter(filter_.get());
    world_->SetContactListener(listener_.get());
    pairs_.clear();
    beginInfo_.clear();
}

void PhysicsWorld::TearDownIfEmpty() {
    if (!Empty() || Busy() || !world_) return;
    pairs_.clear();
    beginInfo_.clear();
    world_.reset();
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
    EnsureReady();
    auto entry = std::make_unique<Entry>();
    entry->owner = &collider;
    entry->id = collider.GetInstanceID();
    collider.entry_ = entry.get();
    colliders_.push_back(std::move(entry));
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    Entry* e = collider.entry_;
    if (!e) return;
    const std::vector<PairKey> keys = e->pairs;
    for (const PairKey& key : keys) ErasePair(key);
    DestroyFixtures(*e);
    collider.entry_ = nullptr;
    std::erase_if(colliders_, [e](const auto& p) { return p.get() == e; });
    TearDownIfEmpty();
}

void PhysicsWorld::DetachCollider(Collider2D& collider) {
    Entry* e = collider.entry_;
    if (!e || !world_) return;
    std::vector<PairEvent> events;
    std::vector<PairKey> keys = e->pairs;
    std::sort(keys.begin(), keys.end());
    for (const PairKey& key : keys) {
        events.push_back(ExitOf(key));
        ErasePair(key);
    }
    DestroyFixtures(*e);
    // A collider switched off from a callback waits until the current news is told in full,
    // unless it is being destroyed and so cannot wait.
    if (dispatchDepth_ > 0 && !collider.gameObject().IsBeingDestroyed()) {
        deferredExits_.insert(deferredExits_.end(), events.begin(), events.end());
        return;
    }
    Dispatch(events, true);
}

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    EnsureReady();
    auto entry = std::make_unique<BodyEntry>();
    entry->owner = &rb;
    const Transform& t = rb.transform();
    entry->syncedPosition = t.position();
    entry->syncedAngle = t.eulerAngles().z;
    b2BodyDef def;
    def.type = rb.bodyType() == RigidbodyType2D::Dynamic     ? b2_dynamicBody
               : rb.bodyType() == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                             : b2_staticBody;
    def.position = ToB2(entry->syncedPosition);
    def.angle = entry->syncedAngle * Mathf::Deg2Rad;
    def.linearVelocity = ToB2(rb.initialVelocity_);
    def.linearDamping = rb.linearDrag();
    def.angularDamping = rb.angularDrag();
    def.gravityScale = rb.gravityScale();
    def.fixedRotation = rb.freezeRotation();
    def.enabled = false;
    entry->body = world_->CreateBody(&def);
    rb.entry_ = entry.get();
    ApplyMass(*entry);
    bodies_.push_back(std::move(entry));
    ++attachEpoch_;
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
    BodyEntry* e = rb.entry_;
    if (!e) return;
    for (auto& c : colliders_) {
        if (c->attached != e) continue;
        c->fixtures.clear();  // they go with the body
        c->live = false;
        c->attached = nullptr;
        c->shapeDirty = true;
    }
    if (world_ && e->body) world_->DestroyBody(e->body);
    rb.entry_ = nullptr;
    std::erase_if(bodies_, [e](const auto& p) { return p.get() == e; });
    ++attachEpoch_;
    TearDownIfEmpty();
}

void PhysicsWorld::SetBodyLive(Rigidbody2D& rb, bool live) {
    BodyEntry* e = rb.entry_;
    if (!e) return;
    const bool want = live && rb.simulated();
    if (want == e->live) return;
    e->live = want;
    ++attachEpoch_;
    if (want) {
        e->body->SetEnabled(true);
        e->massDirty = true;
        SyncBody(*e);
        return;
    }
    const Ref<Rigidbody2D> keep(&rb);
    std::vector<Ref<Collider2D>> attached;
    for (auto& c : colliders_)
        if (c->attached == e && c->live) attached.emplace_back(c->owner);
    for (const auto& c : attached)
        if (c) DetachCollider(*c);
    if (keep && rb.entry_ == e) e->body->SetEnabled(false);
}

void PhysicsWorld::SyncBodyOf(Rigidbody2D& rb) {
    if (rb.entry_) SyncBody(*rb.entry_);
}

void PhysicsWorld::BodyTypeChanged(Rigidbody2D& rb) {
    BodyEntry* e = rb.entry_;
    if (!e) return;
    e->body->SetType(rb.bodyType() == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                     : rb.bodyType() == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                   : b2_staticBody);
    ApplyMass(*e);
}

void PhysicsWorld::ApplyMass(BodyEntry& e) {
    e.massDirty = false;
    b2Body& body = *e.body;
    if (body.GetType() != b2_dynamicBody) return;
    body.ResetMassData();
    b2MassData data;
    body.GetMassData(&data);
    const float wanted = e.owner->mass();
    if (body.GetFixtureList() && data.mass > 0) {
        data.I *= wanted / data.mass;
    } else {
        data.center.SetZero();
        data.I = 0;
    }
    data.mass = wanted;
    body.SetMassData(&data);
}

void PhysicsWorld::AddEffector(PointEffector2D& effector) {
    EnsureReady();
    effectors_.emplace_back(&effector);
}

void PhysicsWorld::RemoveEffector(PointEffector2D& effector) {
    std::erase_if(effectors_, [&](const Ref<PointEffector2D>& r) { return !r || r.get() == &effector; });
    TearDownIfEmpty();
}

void PhysicsWorld::SetGravity(Vector2 gravity) {
    if (!world_) return;
    world_->SetGravity(ToB2(gravity));
    for (auto& b : bodies_)
        if (b->live && b->body->GetType() == b2_dynamicBody) b->body->SetAwake(true);
}

void PhysicsWorld::PrepareBody(Rigidbody2D& rb) {
    BodyEntry* e = rb.entry_;
    if (!e || !world_) return;
    SyncBody(*e);
    for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>())
        if (c->entry_) SyncCollider(*c->entry_);
    if (e->massDirty) ApplyMass(*e);
}

// ---- Keeping the simulation in line with the transforms ----

void PhysicsWorld::Sync() {
    if (!world_) return;
    for (auto& b : bodies_) SyncBody(*b);
    for (auto& c : colliders_) SyncCollider(*c);
    for (auto& b : bodies_)
        if (b->massDirty) ApplyMass(*b);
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
        e.attached = attached;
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
        WakeAround(*e.ownBody);
    }
    if (c.layer() != e.layer || e.filterVersion != filterVersion_) {
        e.layer = c.layer();
        e.filterVersion = filterVersion_;
        for (b2Fixture* f : e.fixtures) f->Refilter();
    }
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
    e.live = true;
    e.shapeDirty = false;
    e.layer = c.layer();
    e.filterVersion = filterVersion_;
    WakeAround(*body);
}

void PhysicsWorld::DestroyFixtures(Entry& e) {
    if (world_) {
        if (e.ownBody) {
            world_->DestroyBody(e.ownBody);
        } else {
            for (b2Fixture* f : e.fixtures) f->GetBody()->DestroyFixture(f);
            if (e.attached && !e.fixtures.empty()) e.attached->massDirty = true;
        }
    }
    e.ownBody = nullptr;
    e.fixtures.clear();
    e.live = false;
}

void PhysicsWorld::WakeAround(const b2Body& body) {
    FixtureCollector near;
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext()) world_->QueryAABB(&near, f->GetAABB(0));
    for (b2Fixture* f : near.found)
        if (f->GetBody() != &body && f->GetBody()->GetType() != b2_staticBody) f->GetBody()->SetAwake(true);
}

// ---- The step ----

void PhysicsWorld::Step(float step) {
    if (!world_ || step <= 0) return;
    inStep_ = true;
    Sync();
    BeforeStep(step);
    beginInfo_.clear();
    stepping_ = true;
    world_->Step(step, kVelocityIterations, kPositionIterations);
    stepping_ = false;
    AfterStep();
    const std::vector<PairEvent> events = UpdatePairs();
    beginInfo_.clear();
    Dispatch(events, false);
    inStep_ = false;
    TearDownIfEmpty();
}

void PhysicsWorld::BeforeStep(float step) {
    for (auto& up : bodies_) {
        BodyEntry& e = *up;
        if (!e.live || (!e.hasMoveTarget && !e.hasRotationTarget)) continue;
        b2Body& body = *e.body;
        if (body.GetType() == b2_staticBody) {
            body.SetTransform(e.hasMoveTarget ? ToB2(e.moveTarget) : body.GetPosition(),
                              e.hasRotationTarget ? e.rotationTarget * Mathf::Deg2Rad : body.GetAngle());
            e.hasMoveTarget = e.hasRotationTarget = false;
            WriteBack(e);
            WakeAround(body);
            continue;
        }
        const bool dynamic = body.GetType() == b2_dynamicBody;
        e.restoreVelocity = true;
        e.velocityBeforeMove = body.GetLinearVelocity();
        e.angularVelocityBeforeMove = body.GetAngularVelocity();
        // The solver damps dynamic bodies; ask for a little more so that the move arrives.
        const float linearBoost = dynamic ? 1.0f + step * body.GetLinearDamping() : 1.0f;
        const float angularBoost = dynamic ? 1.0f + step * body.GetAngularDamping() : 1.0f;
        if (e.hasMoveTarget) {
            const b2Vec2 delta = ToB2(e.moveTarget) - body.GetPosition();
            if (dynamic && delta.Length() > 0.95f * b2_maxTranslation) {
                body.SetTransform(ToB2(e.moveTarget), body.GetAngle());  // too far to sweep in one step
                e.hasMoveTarget = false;
            } else {
                body.SetLinearVelocity((linearBoost / step) * delta);
            }
        }
        if (e.hasRotationTarget) {
            const float delta = e.rotationTarget * Mathf::Deg2Rad - body.GetAngle();
            body.SetAngularVelocity(delta / step * angularBoost);
        }
        body.SetAwake(true);
    }
    ApplyEffectors();
}

void PhysicsWorld::AfterStep() {
    for (auto& up : bodies_) {
        BodyEntry& e = *up;
        b2Body& body = *e.body;
        if (e.live && body.GetType() == b2_kinematicBody && (e.hasMoveTarget || e.hasRotationTarget))
            body.SetTransform(e.hasMoveTarget ? ToB2(e.moveTarget) : body.GetPosition(),
                              e.hasRotationTarget ? e.rotationTarget * Mathf::Deg2Rad : body.GetAngle());
        if (e.restoreVelocity) {
            body.SetLinearVelocity(e.velocityBeforeMove);
            body.SetAngularVelocity(e.angularVelocityBeforeMove);
        }
        // A move asked of a body that sat out the step is dropped rather than kept for later.
        e.restoreVelocity = e.hasMoveTarget = e.hasRotationTarget = false;
        if (e.live && body.GetType() != b2_staticBody) WriteBack(e);
    }
}

void PhysicsWorld::WriteBack(BodyEntry& e) {
    const Vector2 p = FromB2(e.body->GetPosition());
    const float angle = e.body->GetAngle() * Mathf::Rad2Deg;
    if (p.x == e.syncedPosition.x && p.y == e.syncedPosition.y && angle == e.syncedAngle) return;
    Transform& t = e.owner->transform();
    t.SetPosition({p.x, p.y, t.position().z});
    if (angle != e.syncedAngle) {
        const Vector3 euler = t.eulerAngles();
        t.SetEulerAngles({euler.x, euler.y, angle});
    }
    // Remember what the transform reads back, so that only a move by code looks like one.
    e.syncedPosition = t.position();
    e.syncedAngle = t.eulerAngles().z;
}

void PhysicsWorld::ApplyEffectors() {
    for (size_t i = 0; i < effectors_.size(); ++i) {
        const PointEffector2D* fx = effectors_[i].get();
        if (!fx || !fx->isActiveAndEnabled()) continue;
        for (const EffectorTarget& target : EffectorTargets(*fx)) Push(*fx, target);
    }
}

std::vector<PhysicsWorld::EffectorTarget> PhysicsWorld::EffectorTargets(const PointEffector2D& fx) const {
    std::vector<EffectorTarget> targets;
    for (Collider2D* own : fx.gameObject().GetComponents<Collider2D>()) {
        const Entry* e = own->entry_;
        if (!e || !e->live || !own->isTrigger()) continue;
        for (const PairKey& key : e->pairs) {
            if (!key.trigger) continue;
            const PairState& state = pairs_.at(key);
            const Entry* other = state.a == e ? state.b : state.a;
            BodyEntry* ob = other->attached;
            if (!ob || !ob->live || ob == e->attached || ob->body->GetType() != b2_dynamicBody) continue;
            if (fx.useColliderMask() && !LayerIn(fx.colliderMask(), other->owner->layer())) continue;
            if (std::any_of(targets.begin(), targets.end(), [ob](const EffectorTarget& t) { return t.body == ob; }))
                continue;
            targets.push_back({ob, own, other->owner});
        }
    }
    return targets;
}

void PhysicsWorld::Push(const PointEffector2D& fx, const EffectorTarget& target) {
    const Entry* se = target.source->entry_;
    const Vector2 source = fx.forceSource() == EffectorSelection2D::Rigidbody && se->attached
                               ? FromB2(se->attached->body->GetPosition())
                               : Vector2(target.source->transform().TransformPoint(target.source->offset()));
    b2Body& body = *target.body->body;
    const b2Vec2 at = fx.forceTarget() == EffectorSelection2D::Collider
                          ? ToB2(target.collider->transform().TransformPoint(target.collider->offset()))
                          : body.GetWorldCenter();
    const Vector2 away = FromB2(at) - source;
    const float length = away.magnitude();
    if (length > 1e-5f) {
        float magnitude = fx.forceMagnitude();
        if (fx.forceVariation() != 0) magnitude += Random::Range(-fx.forceVariation(), fx.forceVariation());
        const float distance = std::max(length * fx.distanceScale(), 0.01f);
        if (fx.forceMode() == EffectorForceMode2D::InverseLinear) magnitude /= distance;
        if (fx.forceMode() == EffectorForceMode2D::InverseSquared) magnitude /= distance * distance;
        body.ApplyForce(ToB2(away / length * magnitude), at, true);
    }
    if (fx.drag() > 0) body.ApplyForceToCenter(-fx.drag() * body.GetMass() * body.GetLinearVelocity(), true);
    if (fx.angularDrag() > 0) body.ApplyTorque(-fx.angularDrag() * body.GetInertia() * body.GetAngularVelocity(), true);
}

bool PhysicsWorld::Eligible(const Entry& a, const Entry& b) const {
    auto moves = [](const Entry& e) { return e.attached && e.attached->body->GetType() != b2_staticBody; };
    return moves(a) || moves(b);
}

void PhysicsWorld::FindTriggerPairs(std::vector<FoundPair>& found) {
    seen_.clear();
    FixtureCollector near;
    for (auto& up : colliders_) {
        Entry& t = *up;
        if (!t.live || !t.owner->isTrigger()) continue;
        for (b2Fixture* f : t.fixtures) {
            near.found.clear();
            world_->QueryAABB(&near, f->GetAABB(0));
            for (b2Fixture* g : near.found) {
                Entry* o = EntryOf(g);
                if (!o || o == &t || !o->live || g->GetBody() == f->GetBody()) continue;
                const PairKey key = KeyOf(t, *o, true);
                const std::uint64_t packed = Packed(key.a, key.b);
                if (seen_.count(packed) || !Eligible(t, *o)) continue;
                if (Physics2D::GetIgnoreLayerCollision(t.owner->layer(), o->owner->layer())) continue;
                if (!FixturesOverlap(*f, *g)) continue;
                seen_.insert(packed);
                found.push_back(t.id < o->id ? FoundPair{key, &t, o} : FoundPair{key, o, &t});
            }
        }
    }
}

void PhysicsWorld::FindCollisionPairs(std::vector<FoundPair>& found) {
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        Entry* a = EntryOf(c->GetFixtureA());
        Entry* b = EntryOf(c->GetFixtureB());
        if (!a || !b || a == b) continue;
        if (a->id > b->id) std::swap(a, b);
        found.push_back({KeyOf(*a, *b, false), a, b});
    }
}

std::vector<PairEvent> PhysicsWorld::UpdatePairs() {
    std::vector<FoundPair> found;
    FindTriggerPairs(found);
    FindCollisionPairs(found);
    std::sort(found.begin(), found.end(), [](const FoundPair& x, const FoundPair& y) { return x.key < y.key; });
    found.erase(
        std::unique(found.begin(), found.end(), [](const FoundPair& x, const FoundPair& y) { return x.key == y.key; }),
        found.end());
    auto isFound = [&found](const PairKey& key) {
        return std::binary_search(found.begin(), found.end(), FoundPair{key, nullptr, nullptr},
                                  [](const FoundPair& x, const FoundPair& y) { return x.key < y.key; });
    };

    std::vector<PairKey> gone;
    for (const auto& [key, state] : pairs_)
        if (!isFound(key)) gone.push_back(key);
    std::vector<PairEvent> events;
    for (const PairKey& key : gone) {
        events.push_back(ExitOf(key));
        ErasePair(key);
    }
    for (const FoundPair& pair : found) {
        if (pairs_.count(pair.key)) continue;
        AddPair(pair.key, *pair.a, *pair.b);
        const auto info = beginInfo_.find(pair.key);
        events.push_back({true, pair.key, Ref<Collider2D>(pair.a->owner), Ref<Collider2D>(pair.b->owner),
                          info != beginInfo_.end() ? info->second : InfoNow(*pair.a, *pair.b)});
    }
    return events;
}

void PhysicsWorld::AddPair(const PairKey& key, Entry& a, Entry& b) {
    pairs_[key] = {&a, &b};
    a.pairs.push_back(key);
    b.pairs.push_back(key);
}

void PhysicsWorld::ErasePair(const PairKey& key) {
    const auto it = pairs_.find(key);
    if (it == pairs_.end()) return;
    std::erase(it->second.a->pairs, key);
    std::erase(it->second.b->pairs, key);
    pairs_.erase(it);
}

PairEvent PhysicsWorld::ExitOf(const PairKey& key) const {
    const PairState& state = pairs_.at(key);
    PairEvent event{false, key, Ref<Collider2D>(state.a->owner), Ref<Collider2D>(state.b->owner),
                    InfoNow(*state.a, *state.b)};
    event.tellA = state.toldA;
    event.tellB = state.toldB;
    return event;
}

ContactInfo PhysicsWorld::InfoNow(const Entry& a, const Entry& b) const {
    ContactInfo info;
    auto velocity = [](const Entry& e) {
        return e.attached && e.attached->live ? FromB2(e.attached->body->GetLinearVelocity()) : Vector2{};
    };
    info.relativeVelocity = velocity(b) - velocity(a);
    return info;
}

// ---- Telling the components ----

bool PhysicsWorld::StillCurrent(const PairEvent& event) const {
    return event.a && event.b && (!event.enter || pairs_.count(event.key) > 0);
}

void PhysicsWorld::Dispatch(const std::vector<PairEvent>& events, bool sparingDestroyed) {
    ++dispatchDepth_;
    for (const PairEvent& event : events) {
        if (StillCurrent(event)) {
            if (event.enter) pairs_.at(event.key).toldA = true;
            if (event.tellA) DeliverSide(event, *event.a, *event.b, true, sparingDestroyed);
        }
        if (StillCurrent(event)) {
            if (event.enter) pairs_.at(event.key).toldB = true;
            if (event.tellB) DeliverSide(event, *event.b, *event.a, false, sparingDestroyed);
        }
        while (!deferredExits_.empty()) {
            const std::vector<PairEvent> exits = std::move(deferredExits_);
            deferredExits_.clear();
            Dispatch(exits, true);
        }
    }
    --dispatchDepth_;
}

void PhysicsWorld::DeliverSide(const PairEvent& event, Collider2D& self, Collider2D& other, bool selfIsA,
                               bool sparingDestroyed) {
    GameObject& own = self.gameObject();
    if (sparingDestroyed && own.IsBeingDestroyed()) return;
    std::vector<Ref<Component>> receivers;
    for (const auto& c : own.components()) receivers.emplace_back(c.get());
    if (Rigidbody2D* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &own)
        for (const auto& c : rb->gameObject().components()) receivers.emplace_back(c.get());

    Collision2D collision;
    if (!event.key.trigger) {
        collision.collider = &other;
        collision.otherCollider = &self;
        collision.rigidbody = other.attachedRigidbody();
        collision.otherRigidbody = self.attachedRigidbody();
        const float sign = selfIsA ? 1.0f : -1.0f;
        collision.relativeVelocity = event.info.relativeVelocity * sign;
        collision.contactCount = event.info.count;
        for (int i = 0; i < event.info.count && i < 2; ++i)
            collision.contacts[static_cast<size_t>(i)] = {event.info.points[i], event.info.normal * -sign};
    }
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (!event.a || !event.b) return;  // one side was destroyed by an earlier receiver
        if (event.key.trigger && event.enter)
            Guarded("OnTriggerEnter2D", *c, [&] { c->OnTriggerEnter2D(other); });
        else if (event.key.trigger)
            Guarded("OnTriggerExit2D", *c, [&] { c->OnTriggerExit2D(other); });
        else if (event.enter)
            Guarded("OnCollisionEnter2D", *c, [&] { c->OnCollisionEnter2D(collision); });
        else
            Guarded("OnCollisionExit2D", *c, [&] { c->OnCollisionExit2D(collision); });
    }
}

// ---- Queries ----

PhysicsWorld::Entry* PhysicsWorld::EntryOf(const b2Fixture* fixture) const {
    return reinterpret_cast<Entry*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

PhysicsWorld::Entry* PhysicsWorld::EntryOf(const Collider2D& collider) const {
    return collider.entry_;
}

namespace {

bool Passes(const ColliderEntry& e, const ContactFilter2D& filter) {
    if (!e.live) return false;
    if (!filter.useTriggers && e.owner->isTrigger()) return false;
    return !filter.IsFilteringLayer(e.owner->layer());
}

void AddUnique(std::vector<Collider2D*>& out, Collider2D* c) {
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

}  // namespace

void PhysicsWorld::SortByQueryOrder(std::vector<Collider2D*>& colliders) const {
    std::vector<std::pair<std::pair<float, int>, Collider2D*>> keyed;
    keyed.reserve(colliders.size());
    for (Collider2D* c : colliders) keyed.push_back({{c->transform().position().z, c->GetInstanceID()}, c});
    std::sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (size_t i = 0; i < keyed.size(); ++i) colliders[i] = keyed[i].second;
}

void PhysicsWorld::OverlapPoint(Vector2 point, const ContactFilter2D& filter, std::vector<Collider2D*>& out) {
    out.clear();
    if (!world_ || !Finite(point)) return;
    Sync();
    FixtureCollector near;
    b2AABB box;
    box.lowerBound = ToB2(point) - b2Vec2(kTouchTolerance, kTouchTolerance);
    box.upperBound = ToB2(point) + b2Vec2(kTouchTolerance, kTouchTolerance);
    world_->QueryAABB(&near, box);
    for (b2Fixture* f : near.found) {
        const Entry* e = EntryOf(f);
        if (e && Passes(*e, filter) && FixtureContains(*f, point)) AddUnique(out, e->owner);
    }
    SortByQueryOrder(out);
}

void PhysicsWorld::OverlapShape(const QueryShape& shape, const ContactFilter2D& filter, const Collider2D* exclude,
                                std::vector<Collider2D*>& out) {
    out.clear();
    if (!world_ || shape.vertices.empty()) return;
    Sync();
    FixtureCollector near;
    world_->QueryAABB(&near, AabbOf(shape));
    for (b2Fixture* f : near.found) {
        const Entry* e = EntryOf(f);
        if (!e || e->owner == exclude || !Passes(*e, filter)) continue;
        if (std::find(out.begin(), out.end(), e->owner) != out.end()) continue;
        if (ShapeOverlapsFixture(shape, *f)) out.push_back(e->owner);
    }
    SortByQueryOrder(out);
}

void PhysicsWorld::OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                                   std::vector<Collider2D*>& out) {
    out.clear();
    if (!world_) return;
    Sync();
    const Entry* self = collider.entry_;
    if (!self || !self->live) return;
    FixtureCollector near;
    for (b2Fixture* f : self->fixtures) {
        near.found.clear();
        world_->QueryAABB(&near, f->GetAABB(0));
        for (b2Fixture* g : near.found) {
            const Entry* e = EntryOf(g);
            if (!e || e == self || !Passes(*e, filter)) continue;
            if (std::find(out.begin(), out.end(), e->owner) != out.end()) continue;
            if (FixturesOverlap(*f, *g)) out.push_back(e->owner);
        }
    }
    SortByQueryOrder(out);
}

void PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, const ContactFilter2D& filter,
                           const Collider2D* exclude, std::vector<RaycastHit2D>& out) {
    out.clear();
    if (!world_ || !Finite(origin) || !Finite(direction) || std::isnan(distance)) return;
    std::vector<Collider2D*> inside;
    OverlapPoint(origin, filter, inside);
    const float length = direction.magnitude();
    const Vector2 unit = length > 1e-6f ? direction / length : Vector2{};
    for (Collider2D* c : inside)
        if (c != exclude) out.push_back({c, origin, -unit, 0.0f, 0.0f});
    const float reach = std::min(distance, kLongestRay);
    if (length <= 1e-6f || reach <= 0) return;

    class Hits : public b2RayCastCallback {
    public:
        Hits(const PhysicsWorld& w, const ContactFilter2D& f, const Collider2D* x, std::vector<RaycastHit2D>& o,
             float r)
            : world(w), filter(f), exclude(x), out(o), reach(r) {}
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            const Entry* e = world.EntryOf(fixture);
            if (!e || e->owner == exclude || !Passes(*e, filter)) return -1.0f;
            auto it =
                std::find_if(out.begin(), out.end(), [e](const RaycastHit2D& h) { return h.collider == e->owner; });
            if (it == out.end()) {
                out.push_back({e->owner, FromB2(point), FromB2(normal), fraction * reach, fraction});
            } else if (fraction < it->fraction) {
                *it = {e->owner, FromB2(point), FromB2(normal), fraction * reach, fraction};
            }
            return 1.0f;
        }

    private:
        const PhysicsWorld& world;
        const ContactFilter2D& filter;
        const Collider2D* exclude;
        std::vector<RaycastHit2D>& out;
        float reach;
    } hits(*this, filter, exclude, out, reach);
    world_->RayCast(&hits, ToB2(origin), ToB2(origin + unit * reach));

    std::vector<std::pair<std::pair<float, std::pair<float, int>>, RaycastHit2D>> keyed;
    for (const RaycastHit2D& h : out)
        keyed.push_back({{h.fraction, {h.collider->transform().position().z, h.collider->GetInstanceID()}}, h});
    std::sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (size_t i = 0; i < keyed.size(); ++i) out[i] = keyed[i].second;
}

bool PhysicsWorld::IsTouching(const Collider2D& a, const Collider2D& b) const {
    const Entry* e = a.entry_;
    if (!e) return false;
    const int other = b.GetInstanceID();
    return std::any_of(e->pairs.begin(), e->pairs.end(),
                       [other](const PairKey& k) { return k.a == other || k.b == other; });
}

bool PhysicsWorld::IsTouchingLayers(const Collider2D& collider, std::int32_t mask) const {
    const Entry* e = collider.entry_;
    if (!e) return false;
    for (const PairKey& key : e->pairs) {
        const PairState& state = pairs_.at(key);
        const Entry* other = state.a == e ? state.b : state.a;
        if (LayerIn(mask, other->owner->layer())) return true;
    }
    return false;
}

}  // namespace engine
