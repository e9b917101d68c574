// The fixed step: moves asked of bodies, effectors, the simulation and what it did to the transforms.
#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactFilter2D.h"
#include "platform/physics/PointEffector2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace engine {

using namespace physics_internal;

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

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
    bodies_.ForEach([&](BodyEntry& e) {
        if (!e.live || (!e.hasMoveTarget && !e.hasRotationTarget)) return;
        b2Body& body = *e.body;
        if (body.GetType() == b2_staticBody) {
            body.SetTransform(e.hasMoveTarget ? ToB2(e.moveTarget) : body.GetPosition(),
                              e.hasRotationTarget ? e.rotationTarget * Mathf::Deg2Rad : body.GetAngle());
            e.hasMoveTarget = e.hasRotationTarget = false;
            WriteBack(e);
            WakeAround(body);
            return;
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
    });
    ApplyEffectors();
}

void PhysicsWorld::AfterStep() {
    bodies_.ForEach([this](BodyEntry& e) {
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
    });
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
            if (fx.useColliderMask() && !LayerInMask(fx.colliderMask(), other->owner->layer())) continue;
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

}  // namespace engine
