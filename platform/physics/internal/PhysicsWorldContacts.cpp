// Contacts: which pairs touch or overlap after a step, and telling the components of it.
#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/internal/FixtureCollector.h"
#include "platform/physics/internal/FixtureOverlap.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace engine {

using namespace physics_internal;

namespace {

// Turns contact reports from the simulation and the world's own trigger tests into enter and exit
// events, then calls the components' hooks. ContactBegan and ContactEnded keep a count of touching
// shapes per pair in touching_ and note which pairs changed. UpdatePairs compares what is found
// now with pairs_, the table of known pairs, and records the difference as events. Dispatch hands
// those events to both sides, and must cope with hooks that end pairs or destroy components while
// it runs.
template <class F>
void Guarded(const char* hook, Component& c, F&& f) {
    // An exception ends at the hook that threw it, so the remaining receivers are still told.
    // Dispatch also lowers its depth counter by hand, and an exception passing through would leave
    // Busy() true.
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(hook) + " of " + c.gameObject().name() + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(hook) + " of " + c.gameObject().name() + " failed");
    }
}

// How far past its shape's box a collider looks for triggers, so that the triggers found serve
// while it moves inside that margin.
constexpr float kNearMargin = 0.5f;

b2AABB Widened(const b2AABB& box, float by) {
    b2AABB wide;
    wide.lowerBound = box.lowerBound - b2Vec2(by, by);
    wide.upperBound = box.upperBound + b2Vec2(by, by);
    return wide;
}

// Looks at the key alone, so a FoundPair with null sides can serve as a search value.
bool ByKey(const FoundPair& x, const FoundPair& y) {
    return x.key < y.key;
}

}  // namespace

// ---- What the simulation reports ----

// Triggers are found by the world itself, so the simulation only pairs solid shapes.
bool PhysicsWorld::SolidPairWanted(const b2Fixture& a, const b2Fixture& b) const {
    if (a.IsSensor() || b.IsSensor()) return false;
    const Entry* ea = EntryOf(&a);
    const Entry* eb = EntryOf(&b);
    if (!ea || !eb) return false;
    return !Physics2D::GetIgnoreLayerCollision(ea->layer, eb->layer);
}

void PhysicsWorld::ContactBegan(b2Contact& contact) {
    Entry* a = EntryOf(contact.GetFixtureA());
    Entry* b = EntryOf(contact.GetFixtureB());
    if (!a || !b || a == b) return;
    // The last argument marks the pair as solid. The same two colliders have a different key as a
    // trigger pair.
    const PairKey key = KeyOf(*a, *b, false);
    Touching& touching = touching_[Packed(key)];
    // One pair of colliders can touch through several shapes. If two shape contacts begin, the
    // count goes 0, 1, 2 and the sides are recorded at the first only; when one of them ends, the
    // count is 1 and the pair still touches.
    if (touching.contacts++ == 0) {
        touching.a = a->id < b->id ? a : b;
        touching.b = a->id < b->id ? b : a;
    }
    touchChanged_.push_back(key);

    // Keeps how a contact looked when it began, before the solver changed the velocities.
    if (!stepping_ || beginInfo_.count(key)) return;
    // Box2D's normal points from fixture A to fixture B, while pair data runs from the lower id to
    // the higher. With ids 9 and 4 the sides are swapped, and a normal of (0, 1) is stored as (0,
    // -1).
    const bool swapped = a->id > b->id;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    ContactInfo info;
    info.count = contact.GetManifold()->pointCount;
    info.normal = FromB2(swapped ? -manifold.normal : manifold.normal);
    b2Body* low = swapped ? contact.GetFixtureB()->GetBody() : contact.GetFixtureA()->GetBody();
    b2Body* high = swapped ? contact.GetFixtureA()->GetBody() : contact.GetFixtureB()->GetBody();
    // Without a manifold point, the velocities are compared at the higher side's centre of mass.
    b2Vec2 at = info.count > 0 ? manifold.points[0] : high->GetWorldCenter();
    for (int i = 0; i < info.count && i < 2; ++i) info.points[i] = FromB2(manifold.points[i]);
    // Velocity of the higher id as seen from the lower, taken at the contact point so that spin
    // counts too. DeliverSide relies on this direction for its signs.
    info.relativeVelocity =
        FromB2(high->GetLinearVelocityFromWorldPoint(at) - low->GetLinearVelocityFromWorldPoint(at));
    beginInfo_[key] = info;
}

void PhysicsWorld::ContactEnded(b2Contact& contact) {
    const Entry* a = EntryOf(contact.GetFixtureA());
    const Entry* b = EntryOf(contact.GetFixtureB());
    if (!a || !b || a == b) return;
    const PairKey key = KeyOf(*a, *b, false);
    const auto it = touching_.find(Packed(key));
    // An end without a counted beginning is ignored, so the count can't drop below zero.
    if (it == touching_.end()) return;
    // The entry goes with its last contact, because FindCollisionPairs takes its mere presence to
    // mean that the pair touches.
    if (--it->second.contacts == 0) touching_.erase(it);
    touchChanged_.push_back(key);
}

// ---- Finding the pairs ----

void PhysicsWorld::Retest(Entry& e) {
    // The flag keeps a collider in the list at most once. retestSlot must stay equal to its index
    // there.
    if (e.retest) return;
    e.retest = true;
    e.retestSlot = retest_.size();
    retest_.push_back(&e);
}

// Colliders removed while waiting for their test leave holes; many of them go at once.
void PhysicsWorld::SqueezeRetests() {
    // Squeezes only when more than half the slots are holes, so that the cost is spread over many
    // removals. Of 10 slots, 5 holes are left alone, while 6 holes shrink the list to 4.
    if (retestHoles_ * 2 <= retest_.size()) return;
    std::erase(retest_, nullptr);
    // Erasing the holes shifted the entries, so each one's slot is numbered again.
    for (size_t i = 0; i < retest_.size(); ++i) retest_[i]->retestSlot = i;
    retestHoles_ = 0;
}

void PhysicsWorld::RetestMovedBodies() {
    bodies_.ForEach([this](BodyEntry& b) {
        if (!b.live) return;
        const b2Transform& now = b.body->GetTransform();
        // Compared exactly with the transform at which the body was last queued, so even the
        // smallest move or turn counts and a resting body costs only this check.
        if (now.p == b.pairedAt.p && now.q.s == b.pairedAt.q.s && now.q.c == b.pairedAt.q.c) return;
        b.pairedAt = now;
        for (Entry* c : b.colliders)
            if (c->live) Retest(*c);
    });
}

// The triggers found around a moving shape serve while it stays inside the box searched and no
// trigger came, went or moved.
const std::vector<std::pair<size_t, b2Fixture*>>& PhysicsWorld::TriggersNear(Entry& e) {
    // The version covers changes among the triggers, the size check a changed number of shapes.
    // The loop below then covers this collider's own movement.
    bool fresh = e.nearVersion == triggers_->version() && e.nearBoxes.size() == e.fixtures.size();
    // Leaving the touch tolerance aside, a shape spanning 0 to 1 was searched from -0.5 to 1.5.
    // Moved by 0.4 it reaches 1.4 and the list still serves; moved by 0.6 it reaches 1.6 and a new
    // search is made.
    for (size_t i = 0; fresh && i < e.fixtures.size(); ++i)
        fresh = e.nearBoxes[i].Contains(Widened(BoxOf(*e.fixtures[i]), kTouchTolerance));
    if (fresh) return e.nearTriggers;
    e.nearTriggers.clear();
    e.nearBoxes.clear();
    std::vector<b2Fixture*> near;
    for (size_t i = 0; i < e.fixtures.size(); ++i) {
        e.nearBoxes.push_back(Widened(BoxOf(*e.fixtures[i]), kNearMargin));
        near.clear();
        triggers_->Find(e.nearBoxes.back(), near);
        // The index tells the caller which of the collider's own shapes the trigger was near, so
        // only that combination is tested.
        for (b2Fixture* g : near) e.nearTriggers.emplace_back(i, g);
    }
    e.nearVersion = triggers_->version();
    return e.nearTriggers;
}

// At least one side needs an attached body that isn't static. A kinematic body is enough.
bool PhysicsWorld::Eligible(const Entry& a, const Entry& b) const {
    auto moves = [](const Entry& e) { return e.attached && e.attached->body->GetType() != b2_staticBody; };
    return moves(a) || moves(b);
}

void PhysicsWorld::TestTriggerPair(Entry& self, const b2Fixture& own, const b2Fixture& other,
                                   std::vector<FoundPair>& found) {
    Entry* o = EntryOf(&other);
    // Shapes on the same body don't pair, even when they belong to different colliders.
    if (!o || o == &self || !o->live || other.GetBody() == own.GetBody()) return;
    if (!own.IsSensor() && !other.IsSensor()) return;
    if (!Eligible(self, *o)) return;
    // The layers as synced at the start of the step.
    if (Physics2D::GetIgnoreLayerCollision(self.layer, o->layer)) return;
    // The cheap box test spares the exact shape test for most distant candidates.
    if (!b2TestOverlap(Widened(BoxOf(own), kTouchTolerance), BoxOf(other))) return;
    // The trigger's shape leads the test; of two triggers, the older one's.
    const bool ownLeads = own.IsSensor() && (!other.IsSensor() || self.id < o->id);
    // The order of the arguments doesn't depend on which side started the test. For triggers with
    // ids 3 and 7, the shape of 3 comes first from either side, so both tests ask the same
    // question.
    if (!(ownLeads ? FixturesOverlap(own, other) : FixturesOverlap(other, own))) return;
    const PairKey key = KeyOf(self, *o, true);
    found.push_back(self.id < o->id ? FoundPair{key, &self, o} : FoundPair{key, o, &self});
}

// Tests the trigger overlaps of every collider that moved, changed or came and went since the
// last step, and names the trigger pairs it had, whose state is now known anew.
void PhysicsWorld::FindTriggerPairs(std::vector<FoundPair>& found, std::vector<PairKey>& tested) {
    // Moved bodies are queued first, and then all queued triggers are updated in the index before
    // any search. Otherwise a collider early in the list could be tested against the former place
    // of a later one.
    RetestMovedBodies();
    for (Entry* e : retest_)
        if (e && e->live)
            for (size_t i = 0; i < e->triggerProxies.size(); ++i)
                triggers_->Update(e->triggerProxies[i], *e->fixtures[i]);
    std::vector<b2Fixture*> near;
    for (Entry* e : retest_) {
        // Null marks a collider removed while it waited.
        if (!e) continue;
        // A trigger looks at every shape around it; anything else only for triggers.
        if (e->live && !e->triggerProxies.empty()) {
            for (b2Fixture* f : e->fixtures) {
                near.clear();
                QueryAll(Widened(BoxOf(*f), kTouchTolerance), near);
                for (const b2Fixture* g : near) TestTriggerPair(*e, *f, *g, found);
            }
        } else if (e->live) {
            for (const auto& [i, g] : TriggersNear(*e)) TestTriggerPair(*e, *e->fixtures[i], *g, found);
        }
        // Done for colliders that are no longer live as well. Nothing is found for them here, so
        // their old trigger pairs end as exits unless the other side finds them.
        for (const PairKey& key : e->pairs)
            if (key.trigger) tested.push_back(key);
        e->retest = false;
    }
    retest_.clear();
    retestHoles_ = 0;
}

// The solid pairs whose contacts began or ended since the last step.
void PhysicsWorld::FindCollisionPairs(std::vector<FoundPair>& found, std::vector<PairKey>& tested) {
    // What counts is the state now, not the number of changes. A contact that began and ended
    // since the last step is named as tested but not found, and gives no event if the pair wasn't
    // known before.
    for (const PairKey& key : touchChanged_) {
        tested.push_back(key);
        const auto it = touching_.find(Packed(key));
        if (it != touching_.end()) found.push_back({key, it->second.a, it->second.b});
    }
    touchChanged_.clear();
}

// A known pair that was tested but not found gives an exit; a found pair that wasn't known gives
// an enter. Pairs that were neither tested nor found stay as they are. Exits are placed before
// enters.
std::vector<PairEvent> PhysicsWorld::UpdatePairs() {
    std::vector<FoundPair> found;
    std::vector<PairKey> tested;
    FindTriggerPairs(found, tested);
    FindCollisionPairs(found, tested);
    // The same pair can be found through several shapes or from both sides. Sorting brings the
    // duplicates together, makes the binary search below possible and puts the enters in key
    // order.
    std::sort(found.begin(), found.end(), ByKey);
    found.erase(
        std::unique(found.begin(), found.end(), [](const FoundPair& x, const FoundPair& y) { return x.key == y.key; }),
        found.end());
    std::sort(tested.begin(), tested.end());
    tested.erase(std::unique(tested.begin(), tested.end()), tested.end());
    auto isFound = [&found](const PairKey& key) {
        return std::binary_search(found.begin(), found.end(), FoundPair{key, nullptr, nullptr}, ByKey);
    };

    // Whether a pair is known, from the shorter of its sides' lists: a pair found again each
    // step costs no look-up in the table of all pairs.
    const auto known = [](const FoundPair& pair) {
        const std::vector<PairKey>& list = pair.a->pairs.size() <= pair.b->pairs.size() ? pair.a->pairs : pair.b->pairs;
        return std::find(list.begin(), list.end(), pair.key) != list.end();
    };

    std::vector<PairEvent> events;
    for (const PairKey& key : tested) {
        if (isFound(key) || !pairs_.count(key)) continue;
        // The event must be built before the pair is erased, since ExitOf reads its state from
        // pairs_.
        events.push_back(ExitOf(key));
        ErasePair(key);
    }
    for (const FoundPair& pair : found) {
        if (known(pair)) continue;
        AddPair(pair.key, *pair.a, *pair.b);
        const auto info = beginInfo_.find(pair.key);
        // Solid contacts that began inside the step use the values recorded then. Trigger pairs
        // and contacts begun outside it fall back on the current velocities.
        events.push_back({true, pair.key, Ref<Collider2D>(pair.a->owner), Ref<Collider2D>(pair.b->owner),
                          info != beginInfo_.end() ? info->second : InfoNow(*pair.a, *pair.b)});
    }
    return events;
}

// A pair lives in three places: the table and the lists of both sides. They must change together,
// because known() trusts the lists and IsTouchingLayers looks up each listed key with at().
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

// The pair must still be in pairs_. Only a side that was told of the enter is told of the exit.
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
    // Side b minus side a, from the bodies' linear velocities without spin. With a at (1, 0) and b
    // at (4, 0) the result is (3, 0). A side without a live body counts as standing still.
    info.relativeVelocity = velocity(b) - velocity(a);
    return info;
}

// ---- Telling the components ----

bool PhysicsWorld::StillCurrent(const PairEvent& event) const {
    // An enter lapses when its pair has ended since the event was made. An exit needs only that
    // both sides still exist, as its pair is already gone from the table.
    return event.a && event.b && (!event.enter || pairs_.count(event.key) > 0);
}

void PhysicsWorld::Dispatch(const std::vector<PairEvent>& events, bool sparingDestroyed) {
    ++dispatchDepth_;
    for (const PairEvent& event : events) {
        if (StillCurrent(event)) {
            // Marked before the hooks run, so that if one of them ends the pair, the resulting
            // exit is told to this side too.
            if (event.enter) pairs_.at(event.key).toldA = true;
            if (event.tellA) DeliverSide(event, *event.a, *event.b, true, sparingDestroyed);
        }
        // Checked again because the first side's hooks may have ended the pair or destroyed a
        // collider.
        if (StillCurrent(event)) {
            if (event.enter) pairs_.at(event.key).toldB = true;
            if (event.tellB) DeliverSide(event, *event.b, *event.a, false, sparingDestroyed);
        }
        while (!deferredExits_.empty()) {
            // Moved to a local list first, because the hooks called below can add further exits to
            // deferredExits_ while this one is being walked.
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
    // A copy of the component lists, held through Refs, so that hooks may add or destroy
    // components while the loop runs.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : own.components()) receivers.emplace_back(c.get());
    // The attached body's object hears of it as well. The comparison keeps components from being
    // told twice when body and collider share an object.
    if (Rigidbody2D* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &own)
        for (const auto& c : rb->gameObject().components()) receivers.emplace_back(c.get());

    Collision2D collision;
    if (!event.key.trigger) {
        collision.collider = &other;
        collision.otherCollider = &self;
        collision.rigidbody = other.attachedRigidbody();
        collision.otherRigidbody = self.attachedRigidbody();
        // Each side sees the other's velocity relative to itself and a normal pointing towards
        // itself. From a stored velocity of (3, 0) and normal of (1, 0), side A gets (3, 0) and
        // (-1, 0), side B gets (-3, 0) and (1, 0).
        const float sign = selfIsA ? 1.0f : -1.0f;
        collision.relativeVelocity = event.info.relativeVelocity * sign;
        collision.contactCount = event.info.count;
        for (int i = 0; i < event.info.count && i < 2; ++i)
            collision.contacts[static_cast<size_t>(i)] = {event.info.points[i], event.info.normal * -sign};
    }
    for (const Ref<Component>& ref : receivers) {
        Component* c = ref.get();
        // Checked just before each call, since an earlier hook may have destroyed or disabled this
        // receiver.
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

}  // namespace engine
