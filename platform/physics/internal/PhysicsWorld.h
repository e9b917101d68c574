#pragma once

// Physics implementation only: game code includes the component headers, never this one.

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics/ContactFilter2D.h"
#include "platform/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
class GameObject;
class PointEffector2D;
class Rigidbody2D;

namespace physics_internal {

struct BodyEntry {
    Rigidbody2D* owner = nullptr;
    b2Body* body = nullptr;
    bool live = false;
    // The transform placement the body matched when last synced or written back.
    Vector2 syncedPosition;
    float syncedAngle = 0;
    bool hasMoveTarget = false;
    Vector2 moveTarget;
    bool hasRotationTarget = false;
    float rotationTarget = 0;
    bool restoreVelocity = false;
    b2Vec2 velocityBeforeMove{0, 0};
    float angularVelocityBeforeMove = 0;
    bool massDirty = true;
};

struct PairKey {
    int a = 0, b = 0;  // instance ids, a < b
    bool trigger = false;
    auto operator<=>(const PairKey&) const = default;
};

struct ContactInfo {
    Vector2 relativeVelocity;  // of b relative to a
    Vector2 normal;            // from a towards b
    int count = 0;
    Vector2 points[2];
};

struct ColliderEntry {
    Collider2D* owner = nullptr;
    int id = 0;
    bool live = false;
    bool shapeDirty = true;
    BodyEntry* attached = nullptr;
    int attachEpoch = -1;
    const GameObject* parentSeen = nullptr;
    b2Body* ownBody = nullptr;  // the static body of a collider without a rigidbody
    std::vector<b2Fixture*> fixtures;
    // Placement the fixtures were built for: relative to the body, or in the world for own bodies.
    Vector2 builtPosition;
    float builtAngle = 0;
    Vector3 builtScale;
    int layer = 0;
    int filterVersion = -1;
    bool warnedShape = false;
    std::vector<PairKey> pairs;
};

struct PairState {
    ColliderEntry* a = nullptr;
    ColliderEntry* b = nullptr;
    // Whether each side has been told of the enter, so that only they hear of the exit.
    bool toldA = false;
    bool toldB = false;
};

struct FoundPair {
    PairKey key;
    ColliderEntry* a = nullptr;
    ColliderEntry* b = nullptr;
};

struct PairEvent {
    bool enter = false;
    PairKey key;
    Ref<Collider2D> a, b;
    ContactInfo info;
    bool tellA = true;
    bool tellB = true;
};

// A convex query shape in world space: a point cloud with a radius.
struct QueryShape {
    std::vector<b2Vec2> vertices;
    float radius = 0;
};

}  // namespace physics_internal

// The one physical world of the running engine, stepped once per fixed step. It exists while
// any physics component does and is rebuilt from scratch after everything went away.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    static PhysicsWorld* Current();

    void Step(float step);
    // Brings bodies and colliders in line with their transforms.
    void Sync();
    size_t colliderCount() const { return colliders_.size(); }
    size_t bodyCount() const { return bodies_.size(); }

    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    // Ends the collider's contacts now, telling both sides unless they are being destroyed.
    void DetachCollider(Collider2D& collider);
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void SetBodyLive(Rigidbody2D& body, bool live);
    // Moves the body to its transform when code moved the transform since.
    void SyncBodyOf(Rigidbody2D& body);
    // Brings the body and its colliders up to date before something that needs its mass.
    void PrepareBody(Rigidbody2D& body);
    void BodyTypeChanged(Rigidbody2D& body);
    void ApplyMass(physics_internal::BodyEntry& entry);
    void AddEffector(PointEffector2D& effector);
    void RemoveEffector(PointEffector2D& effector);
    void SetGravity(Vector2 gravity);
    void LayerMatrixChanged() { ++filterVersion_; }

    // Queries see the current transforms; results are in query order (z, then creation).
    void OverlapPoint(Vector2 point, const ContactFilter2D& filter, std::vector<Collider2D*>& out);
    void OverlapShape(const physics_internal::QueryShape& shape, const ContactFilter2D& filter,
                      const Collider2D* exclude, std::vector<Collider2D*>& out);
    void OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter, std::vector<Collider2D*>& out);
    void Raycast(Vector2 origin, Vector2 direction, float distance, const ContactFilter2D& filter,
                 const Collider2D* exclude, std::vector<RaycastHit2D>& out);

    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    bool IsTouchingLayers(const Collider2D& collider, std::int32_t mask) const;

    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

private:
    class Filter;
    class Listener;
    using Entry = physics_internal::ColliderEntry;

    PhysicsWorld();
    bool Empty() const { return colliders_.empty() && bodies_.empty() && effectors_.empty(); }
    bool Busy() const { return inStep_ || dispatchDepth_ > 0; }
    // A fresh simulation (and hook) when the first component arrives.
    void EnsureReady();
    void TearDownIfEmpty();
    void WakeAround(const b2Body& body);

    void SyncBody(physics_internal::BodyEntry& body);
    void SyncCollider(Entry& entry);
    physics_internal::BodyEntry* FindAttachment(const Collider2D& collider) const;
    void BuildFixtures(Entry& entry);
    void DestroyFixtures(Entry& entry);
    bool Eligible(const Entry& a, const Entry& b) const;

    void BeforeStep(float step);
    void AfterStep();
    void WriteBack(physics_internal::BodyEntry& body);
    struct EffectorTarget {
        physics_internal::BodyEntry* body;
        Collider2D* source;
        Collider2D* collider;
    };
    void ApplyEffectors();
    std::vector<EffectorTarget> EffectorTargets(const PointEffector2D& effector) const;
    void Push(const PointEffector2D& effector, const EffectorTarget& target);
    std::vector<physics_internal::PairEvent> UpdatePairs();
    void FindTriggerPairs(std::vector<physics_internal::FoundPair>& found);
    void FindCollisionPairs(std::vector<physics_internal::FoundPair>& found);
    void AddPair(const physics_internal::PairKey& key, Entry& a, Entry& b);
    void ErasePair(const physics_internal::PairKey& key);
    void Dispatch(const std::vector<physics_internal::PairEvent>& events, bool sparingDestroyed);
    void DeliverSide(const physics_internal::PairEvent& event, Collider2D& self, Collider2D& other, bool selfIsA,
                     bool sparingDestroyed);
    bool StillCurrent(const physics_internal::PairEvent& event) const;
    physics_internal::ContactInfo InfoNow(const Entry& a, const Entry& b) const;
    physics_internal::PairEvent ExitOf(const physics_internal::PairKey& key) const;

    Entry* EntryOf(const b2Fixture* fixture) const;
    Entry* EntryOf(const Collider2D& collider) const;
    void SortByQueryOrder(std::vector<Collider2D*>& colliders) const;

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<Listener> listener_;
    std::vector<std::unique_ptr<physics_internal::BodyEntry>> bodies_;
    std::vector<std::unique_ptr<Entry>> colliders_;
    std::vector<Ref<PointEffector2D>> effectors_;
    std::map<physics_internal::PairKey, physics_internal::PairState> pairs_;
    std::map<physics_internal::PairKey, physics_internal::ContactInfo> beginInfo_;
    // Exits caused while components are being told of something; told right after it.
    std::vector<physics_internal::PairEvent> deferredExits_;
    std::unordered_set<std::uint64_t> seen_;
    int attachEpoch_ = 0;
    int filterVersion_ = 0;
    int hookId_ = 0;
    bool inStep_ = false;    // inside our own physics hook
    bool stepping_ = false;  // inside the simulation's step
    int dispatchDepth_ = 0;
};

}  // namespace engine
