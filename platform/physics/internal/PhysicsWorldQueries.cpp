// Queries: what lies at a point, in a shape or along a ray, and what touches what.
#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactFilter2D.h"
#include "platform/physics/internal/FixtureCollector.h"
#include "platform/physics/internal/FixtureOverlap.h"
#include "platform/physics/internal/PhysicsWorld.h"

namespace engine {

using namespace physics_internal;

namespace {

// Answers where colliders are by gathering candidate shapes from both the simulation and the
// separate trigger index, filtering them and then testing the exact shapes. These queries first
// bring the simulation in line with the transforms, and they report a collider once however many
// shapes it has. Results are sorted at the end so that they don't depend on the order in which the
// trees are walked. The two touching questions work differently: they read the pairs kept from
// step to step and test no geometry.
constexpr float kLongestRay = 1e6f;

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

PhysicsWorld::Entry* PhysicsWorld::EntryOf(const b2Fixture* fixture) const {
    // The fixture's user data holds the address of its collider entry. Zero gives null, which the
    // callers check for.
    return reinterpret_cast<Entry*>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

PhysicsWorld::Entry* PhysicsWorld::EntryOf(const Collider2D& collider) const {
    return collider.entry_;
}

namespace {

// Trigger flag and layer are read from the component itself, not from the layer stored in the
// entry. IsFilteringLayer returns true for layers to leave out.
bool Passes(const ColliderEntry& e, const ContactFilter2D& filter) {
    if (!e.live) return false;
    if (!filter.useTriggers && e.owner->isTrigger()) return false;
    return !filter.IsFilteringLayer(e.owner->layer());
}

void AddUnique(std::vector<Collider2D*>& out, Collider2D* c) {
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

}  // namespace

void PhysicsWorld::QueryAll(const b2AABB& box, std::vector<b2Fixture*>& out) const {
    FixtureCollector collector;
    // The caller's vector is lent to the collector and taken back, so its earlier contents stay
    // and new fixtures are appended. Callers that reuse a vector must clear it themselves.
    collector.found = std::move(out);
    world_->QueryAABB(&collector, box);
    out = std::move(collector.found);
    // Marks where the index's results begin, as only those are checked for duplicates. With 3
    // fixtures from the simulation and 2 from the index, one of them on an enabled body, 4 remain.
    const size_t simulated = out.size();
    triggers_->Find(box, out);
    // Triggers on enabled bodies are in the simulation too, and were reported by it.
    out.erase(std::remove_if(out.begin() + static_cast<std::ptrdiff_t>(simulated), out.end(),
                             [](const b2Fixture* f) { return f->GetBody()->IsEnabled(); }),
              out.end());
}

void PhysicsWorld::SortByQueryOrder(std::vector<Collider2D*>& colliders) const {
    std::vector<std::pair<std::pair<float, int>, Collider2D*>> keyed;
    keyed.reserve(colliders.size());
    // Lower z comes first, and the instance id settles ties. The keys are read once per collider
    // instead of at each comparison.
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
    // A point has no extent, so a small square around it is searched. FixtureContains then decides
    // with the point itself.
    box.lowerBound = ToB2(point) - b2Vec2(kTouchTolerance, kTouchTolerance);
    box.upperBound = ToB2(point) + b2Vec2(kTouchTolerance, kTouchTolerance);
    QueryAll(box, near.found);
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
    QueryAll(AabbOf(shape), near.found);
    for (b2Fixture* f : near.found) {
        const Entry* e = EntryOf(f);
        if (!e || e->owner == exclude || !Passes(*e, filter)) continue;
        // Skips the exact test for a collider already accepted through another of its shapes.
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
    // Liveness and shapes are read after Sync, which may have changed them.
    const Entry* self = collider.entry_;
    if (!self || !self->live) return;
    FixtureCollector near;
    for (b2Fixture* f : self->fixtures) {
        // QueryAll appends, so the candidates of the previous shape are dropped first.
        near.found.clear();
        QueryAll(BoxOf(*f), near.found);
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
    // Colliders that contain the origin become hits at distance 0, with a normal facing back along
    // the ray. This call also does the Sync that the ray below depends on.
    OverlapPoint(origin, filter, inside);
    const float length = direction.magnitude();
    // A direction of almost no length gives a zero vector instead of a division by nearly zero.
    // Only the colliders around the origin are then reported.
    const Vector2 unit = length > 1e-6f ? direction / length : Vector2{};
    for (Collider2D* c : inside)
        if (c != exclude) out.push_back({c, origin, -unit, 0.0f, 0.0f});
    // An infinite distance is cut to 1e6, which keeps the end point of the ray finite. A zero or
    // negative distance ends the query after the containing colliders.
    const float reach = std::min(distance, kLongestRay);
    if (length <= 1e-6f || reach <= 0) return;

    class Hits : public b2RayCastCallback {
    public:
        Hits(const PhysicsWorld& w, const ContactFilter2D& f, const Collider2D* x, std::vector<RaycastHit2D>& o,
             float r)
            : world(w), filter(f), exclude(x), out(o), reach(r) {}
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            const Entry* e = world.EntryOf(fixture);
            // Returning -1 tells Box2D to ignore this fixture and go on.
            if (!e || e->owner == exclude || !Passes(*e, filter)) return -1.0f;
            // Keeps the nearest hit per collider, as Box2D reports fixtures in no fixed order.
            // With a reach of 10, fraction 0.5 is stored as distance 5 and a later 0.3 replaces it
            // with 3. Colliders around the origin already stand at fraction 0, so they aren't
            // replaced.
            auto it =
                std::find_if(out.begin(), out.end(), [e](const RaycastHit2D& h) { return h.collider == e->owner; });
            if (it == out.end()) {
                out.push_back({e->owner, FromB2(point), FromB2(normal), fraction * reach, fraction});
            } else if (fraction < it->fraction) {
                *it = {e->owner, FromB2(point), FromB2(normal), fraction * reach, fraction};
            }
            // Returning 1 leaves the ray at full length, so colliders behind this one are reported
            // too.
            return 1.0f;
        }

    private:
        const PhysicsWorld& world;
        const ContactFilter2D& filter;
        const Collider2D* exclude;
        std::vector<RaycastHit2D>& out;
        float reach;
    } hits(*this, filter, exclude, out, reach);
    const b2Vec2 from = ToB2(origin), to = ToB2(origin + unit * reach);
    world_->RayCast(&hits, from, to);
    // Triggers kept out of the simulation are crossed as the simulation would cross them.
    triggers_->RayCast({from, to, 1.0f}, [&](b2Fixture* f, const b2RayCastInput& input) {
        b2RayCastOutput output;
        // Triggers on enabled bodies were already reported by the simulation's own ray cast.
        if (!f->GetBody()->IsEnabled() && f->RayCast(&output, input, 0))
            hits.ReportFixture(f, from + output.fraction * (to - from), output.normal, output.fraction);
        return input.maxFraction;
    });

    // Nearest first, then z, then instance id. The last two matter for hits at the same fraction,
    // such as several colliders around the origin.
    std::vector<std::pair<std::pair<float, std::pair<float, int>>, RaycastHit2D>> keyed;
    for (const RaycastHit2D& h : out)
        keyed.push_back({{h.fraction, {h.collider->transform().position().z, h.collider->GetInstanceID()}}, h});
    std::sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (size_t i = 0; i < keyed.size(); ++i) out[i] = keyed[i].second;
}

bool PhysicsWorld::IsTouching(const Collider2D& a, const Collider2D& b) const {
    const Entry* e = a.entry_;
    if (!e) return false;
    // The keys in this list belong to pairs of a, so it is enough to look for b's id. Solid and
    // trigger pairs both count.
    const int other = b.GetInstanceID();
    return std::any_of(e->pairs.begin(), e->pairs.end(),
                       [other](const PairKey& k) { return k.a == other || k.b == other; });
}

bool PhysicsWorld::IsTouchingLayers(const Collider2D& collider, std::int32_t mask) const {
    const Entry* e = collider.entry_;
    if (!e) return false;
    for (const PairKey& key : e->pairs) {
        // The lookup relies on each listed key being in pairs_ as well, which AddPair and
        // ErasePair ensure.
        const PairState& state = pairs_.at(key);
        const Entry* other = state.a == e ? state.b : state.a;
        if (LayerInMask(mask, other->owner->layer())) return true;
    }
    return false;
}

}  // namespace engine
