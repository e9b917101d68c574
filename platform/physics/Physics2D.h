#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/physics/ContactFilter2D.h"
#include "platform/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// Project-wide 2D physics settings and queries.
//
// Queries see the transforms as they are now, also before any physics step ran. They report
// enabled colliders of active objects only, triggers included unless queriesHitTriggers is
// off, and return colliders in query order: by transform z, then by creation. A shape touching
// another only along an edge counts as overlapping it.
class Physics2D final {
public:
    Physics2D() = delete;

    static constexpr std::int32_t AllLayers = -1;
    static constexpr int LayerCount = 32;

    // Zero unless set: the game is seen from above.
    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    // The layer collision matrix. Ignored pairs neither collide nor report trigger contacts.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Restores every setting above (tests use it).
    static void ResetSettings();

    // Applies moved transforms to the simulation now rather than at the next step.
    static void SyncTransforms();

    static Collider2D* OverlapPoint(Vector2 point, std::int32_t layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, std::int32_t layerMask = AllLayers);
    static int OverlapPointNonAlloc(Vector2 point, Collider2D** results, int capacity,
                                    std::int32_t layerMask = AllLayers);

    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angleDegrees, std::int32_t layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                  std::int32_t layerMask = AllLayers);
    static int OverlapBoxNonAlloc(Vector2 center, Vector2 size, float angleDegrees, Collider2D** results, int capacity,
                                  std::int32_t layerMask = AllLayers);

    static Collider2D* OverlapCircle(Vector2 center, float radius, std::int32_t layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, std::int32_t layerMask = AllLayers);
    static int OverlapCircleNonAlloc(Vector2 center, float radius, Collider2D** results, int capacity,
                                     std::int32_t layerMask = AllLayers);

    // Colliders overlapping the given one (never itself); returns how many.
    static int OverlapCollider(const Collider2D& collider, const ContactFilter2D& filter,
                               std::vector<Collider2D*>& results);

    // The first collider along the ray. A collider holding the origin is hit at distance 0;
    // a zero direction finds the colliders at the origin.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                std::int32_t layerMask = AllLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = std::numeric_limits<float>::infinity(),
                                                std::int32_t layerMask = AllLayers);
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, const ContactFilter2D& filter,
                                float distance = std::numeric_limits<float>::infinity());
};

}  // namespace engine
