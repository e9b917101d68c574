#pragma once

// Physics implementation only: what the world keeps for each body, collider and contact.

#include <box2d/box2d.h>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

namespace physics_internal {

struct ColliderEntry;

struct BodyEntry {
    Rigidbody2D* owner = nullptr;
    b2Body* body = nullptr;
    size_t slot = 0;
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
    // Where the body was when its colliders' trigger overlaps were last tested.
    b2Transform pairedAt{b2Vec2(0, 0), b2Rot(0)};
    // Colliders that move with this body, live or not.
    std::vector<ColliderEntry*> colliders;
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
    size_t slot = 0;
    bool live = false;
    bool shapeDirty = true;
    BodyEntry* attached = nullptr;
    int attachEpoch = -1;
    const GameObject* parentSeen = nullptr;
    b2Body* ownBody = nullptr;  // the static body of a collider without a rigidbody
    std::vector<b2Fixture*> fixtures;
    // A trigger's fixtures in the world's index of triggers, one for each fixture.
    std::vector<std::int32_t> triggerProxies;
    // The fixtures' boxes in the world while they stay out of the simulation's broad phase,
    // which then keeps none; one for each fixture.
    std::vector<b2AABB> apartBoxes;
    // Placement the fixtures were built for: relative to the body, or in the world for own bodies.
    Vector2 builtPosition;
    float builtAngle = 0;
    Vector3 builtScale;
    int layer = 0;
    int filterVersion = -1;
    bool warnedShape = false;
    // The triggers found near each fixture (by index) in the last search, good while the index
    // of triggers is at `nearVersion` and the fixtures' boxes are still `nearBoxes`.
    std::uint64_t nearVersion = 0;
    std::vector<b2AABB> nearBoxes;
    std::vector<std::pair<size_t, b2Fixture*>> nearTriggers;
    // Its trigger overlaps are tested again after the next step; `retestSlot` is its place in
    // the world's list of such colliders.
    bool retest = false;
    size_t retestSlot = 0;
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

// Solid contacts touching between two colliders, as the simulation reported them.
struct Touching {
    ColliderEntry* a = nullptr;  // the lower id
    ColliderEntry* b = nullptr;
    int contacts = 0;
};

// A convex query shape in world space: a point cloud with a radius.
struct QueryShape {
    std::vector<b2Vec2> vertices;
    float radius = 0;
};

inline std::uint64_t Packed(const PairKey& key) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.a)) << 32) | static_cast<std::uint32_t>(key.b);
}

struct PairKeyHash {
    size_t operator()(const PairKey& key) const {
        return std::hash<std::uint64_t>{}(Packed(key)) ^ static_cast<size_t>(key.trigger);
    }
};

inline PairKey KeyOf(const ColliderEntry& x, const ColliderEntry& y, bool trigger) {
    return x.id < y.id ? PairKey{x.id, y.id, trigger} : PairKey{y.id, x.id, trigger};
}

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}

inline Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

}  // namespace physics_internal
}  // namespace engine
