#pragma once

// Physics implementation only: game code includes the component headers, never this one.

#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/physics/ContactFilter2D.h"
#include "platform/physics/RaycastHit2D.h"
#include "platform/physics/internal/PhysicsEntries.h"
#include "platform/physics/internal/SlotList.h"
#include "platform/physics/internal/TriggerTree.h"

namespace engine {

class Collider2D;
class GameObject;
class PointEffector2D;
class Rigidbody2D;

// The one physical world of the running engine, stepped once per fixed step. It exists while
// any physics component does and is rebuilt from scratch after everything went away.
//
// Contacts are kept from step to step. Solid contacts follow what the simulation reports;
// trigger overlaps are tested again only for colliders that moved, changed or came and went,
// each against the shapes near it (a moving shape looks for triggers in an index of triggers
// alone, so a large trigger is never searched from its own side while it stands still).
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
    using BodyEntry = physics_internal::BodyEntry;

    PhysicsWorld();
    bool Empty() const { return colliders_.empty() && bodies_.empty() && effectors_.empty(); }
    bool Busy() const { return inStep_ || dispatchDepth_ > 0; }
    // A fresh simulation (and hook) when the first component arrives.
    void EnsureReady();
    void TearDownIfEmpty();
    void ForgetContacts();
    void WakeAround(const b2Body& body);

    // Keeping the simulation in line with the transforms.
    void SyncBody(BodyEntry& body);
    void SyncCollider(Entry& entry);
    void SyncLayer(Entry& entry);
    BodyEntry* FindAttachment(const Collider2D& collider) const;
    void Attach(Entry& entry, BodyEntry* body);
    void BuildFixtures(Entry& entry);
    void DestroyFixtures(Entry& entry);
    void KeepApartBoxes(Entry& entry);

    // The step.
    void BeforeStep(float step);
    void AfterStep();
    void WriteBack(BodyEntry& body);
    struct EffectorTarget {
        BodyEntry* body;
        Collider2D* source;
        Collider2D* collider;
    };
    void ApplyEffectors();
    std::vector<EffectorTarget> EffectorTargets(const PointEffector2D& effector) const;
    void Push(const PointEffector2D& effector, const EffectorTarget& target);

    // Contacts.
    void Retest(Entry& entry);
    void SqueezeRetests();
    void RetestMovedBodies();
    const std::vector<std::pair<size_t, b2Fixture*>>& TriggersNear(Entry& entry);
    bool Eligible(const Entry& a, const Entry& b) const;
    void TestTriggerPair(Entry& self, const b2Fixture& own, const b2Fixture& other,
                         std::vector<physics_internal::FoundPair>& found);
    void FindTriggerPairs(std::vector<physics_internal::FoundPair>& found,
                          std::vector<physics_internal::PairKey>& tested);
    void FindCollisionPairs(std::vector<physics_internal::FoundPair>& found,
                            std::vector<physics_internal::PairKey>& tested);
    bool SolidPairWanted(const b2Fixture& a, const b2Fixture& b) const;
    void ContactBegan(b2Contact& contact);
    void ContactEnded(b2Contact& contact);
    std::vector<physics_internal::PairEvent> UpdatePairs();
    void AddPair(const physics_internal::PairKey& key, Entry& a, Entry& b);
    void ErasePair(const physics_internal::PairKey& key);
    void Dispatch(const std::vector<physics_internal::PairEvent>& events, bool sparingDestroyed);
    void DeliverSide(const physics_internal::PairEvent& event, Collider2D& self, Collider2D& other, bool selfIsA,
                     bool sparingDestroyed);
    bool StillCurrent(const physics_internal::PairEvent& event) const;
    physics_internal::ContactInfo InfoNow(const Entry& a, const Entry& b) const;
    physics_internal::PairEvent ExitOf(const physics_internal::PairKey& key) const;

    // Queries.
    // Appends every fixture whose box may meet `box`: the simulation's and the triggers kept
    // out of it.
    void QueryAll(const b2AABB& box, std::vector<b2Fixture*>& out) const;
    Entry* EntryOf(const b2Fixture* fixture) const;
    Entry* EntryOf(const Collider2D& collider) const;
    void SortByQueryOrder(std::vector<Collider2D*>& colliders) const;

    std::unique_ptr<b2World> world_;
    std::unique_ptr<Filter> filter_;
    std::unique_ptr<Listener> listener_;
    physics_internal::SlotList<BodyEntry> bodies_;
    physics_internal::SlotList<Entry> colliders_;
    std::vector<Ref<PointEffector2D>> effectors_;
    std::unordered_map<physics_internal::PairKey, physics_internal::PairState, physics_internal::PairKeyHash> pairs_;
    std::map<physics_internal::PairKey, physics_internal::ContactInfo> beginInfo_;
    // Exits caused while components are being told of something; told right after it.
    std::vector<physics_internal::PairEvent> deferredExits_;
    // Colliders whose trigger overlaps are tested after the next step (a removed one leaves null).
    std::vector<Entry*> retest_;
    size_t retestHoles_ = 0;
    std::unique_ptr<physics_internal::TriggerTree> triggers_;
    // Solid contacts by pair, and the pairs whose contacts began or ended since the last step.
    std::unordered_map<std::uint64_t, physics_internal::Touching> touching_;
    std::vector<physics_internal::PairKey> touchChanged_;
    int attachEpoch_ = 0;
    int filterVersion_ = 0;
    int hookId_ = 0;
    bool inStep_ = false;    // inside our own physics hook
    bool stepping_ = false;  // inside the simulation's step
    int dispatchDepth_ = 0;
};

}  // namespace engine
