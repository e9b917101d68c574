#include "platform/physics/internal/PhysicsWorld.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/internal/ContactCallbacks.h"

namespace engine {

using namespace physics_internal;

namespace {

PhysicsWorld* instance = nullptr;

b2BodyType TypeOf(RigidbodyType2D type) {
    return type == RigidbodyType2D::Dynamic     ? b2_dynamicBody
           : type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                : b2_staticBody;
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : filter_(std::make_unique<Filter>(*this)),
      listener_(std::make_unique<Listener>(*this)),
      triggers_(std::make_unique<TriggerTree>()) {}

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
    ForgetContacts();
}

void PhysicsWorld::TearDownIfEmpty() {
    if (!Empty() || Busy() || !world_) return;
    ForgetContacts();
    world_.reset();
}

void PhysicsWorld::ForgetContacts() {
    pairs_.clear();
    beginInfo_.clear();
    retest_.clear();
    retestHoles_ = 0;
    touching_.clear();
    touchChanged_.clear();
    triggers_ = std::make_unique<TriggerTree>();
    colliders_.Compact();
    bodies_.Compact();
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
    EnsureReady();
    auto entry = std::make_unique<Entry>();
    entry->owner = &collider;
    entry->id = collider.GetInstanceID();
    collider.entry_ = &colliders_.Add(std::move(entry));
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    Entry* e = collider.entry_;
    if (!e) return;
    const std::vector<PairKey> keys = e->pairs;
    for (const PairKey& key : keys) ErasePair(key);
    DestroyFixtures(*e);
    Attach(*e, nullptr);
    if (e->retest) {
        retest_[e->retestSlot] = nullptr;
        ++retestHoles_;
    }
    collider.entry_ = nullptr;
    colliders_.Remove(*e);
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
    def.type = TypeOf(rb.bodyType());
    def.position = ToB2(entry->syncedPosition);
    def.angle = entry->syncedAngle * Mathf::Deg2Rad;
    def.linearVelocity = ToB2(rb.initialVelocity_);
    def.linearDamping = rb.linearDrag();
    def.angularDamping = rb.angularDrag();
    def.gravityScale = rb.gravityScale();
    def.fixedRotation = rb.freezeRotation();
    def.enabled = false;
    entry->body = world_->CreateBody(&def);
    entry->pairedAt = entry->body->GetTransform();
    BodyEntry& added = bodies_.Add(std::move(entry));
    rb.entry_ = &added;
    ApplyMass(added);
    ++attachEpoch_;
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
    BodyEntry* e = rb.entry_;
    if (!e) return;
    const std::vector<Entry*> attached = std::move(e->colliders);
    for (Entry* c : attached) {
        for (const std::int32_t proxy : c->triggerProxies) triggers_->Remove(proxy);
        c->triggerProxies.clear();
        c->fixtures.clear();  // they go with the body
        c->live = false;
        c->attached = nullptr;
        c->shapeDirty = true;
        Retest(*c);
    }
    if (world_ && e->body) world_->DestroyBody(e->body);
    rb.entry_ = nullptr;
    bodies_.Remove(*e);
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
    for (Entry* c : e->colliders)
        if (c->live) attached.emplace_back(c->owner);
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
    e->body->SetType(TypeOf(rb.bodyType()));
    ApplyMass(*e);
    // Whether a trigger overlap counts depends on the body's type.
    for (Entry* c : e->colliders) Retest(*c);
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
    bodies_.ForEach([](BodyEntry& b) {
        if (b.live && b.body->GetType() == b2_dynamicBody) b.body->SetAwake(true);
    });
}

void PhysicsWorld::PrepareBody(Rigidbody2D& rb) {
    BodyEntry* e = rb.entry_;
    if (!e || !world_) return;
    SyncBody(*e);
    for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>())
        if (c->entry_) SyncCollider(*c->entry_);
    if (e->massDirty) ApplyMass(*e);
}

}  // namespace engine
