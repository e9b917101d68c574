/*
 * Picks the next point an enemy walks to. Random points around the body are tested by casting the
 * enemy's own collider towards them, and the first with a clear path wins. When all tries are
 * blocked, one random draw decides between stepping away from the last obstacle, taking an
 * untested point and going to Idle.
 */
#include "dungeon/enemies/RandomTarget.h"

#include <cmath>

#include "core/constants/Layers.h"
#include "core/steering/Kinematic.h"
#include "dungeon/enemies/EnemyStateMachine.h"
#include "platform/engine/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/RaycastHit2D.h"

namespace BrindleMark::NPC::Enemies {

namespace {

constexpr float kShortest = 1e-5f;
constexpr float kShortestStepAway = 0.01f;

// Centres the draw on the body's x and y with z set to 0, so the candidate lies in the plane z =
// 0.
engine::Vector3 Candidate(const EnemyStateMachine& machine) {
    const engine::Vector3 body = machine.character->position;
    return RandomTarget::GetRandomPosition({body.x, body.y, 0}, machine.Info().wanderDistanceMultiplier);
}

}  // namespace

engine::ContactFilter2D RandomTarget::ImpassableFilter() {
    engine::ContactFilter2D filter;
    filter.useTriggers = false;
    filter.SetLayerMask(Layers::ImpassableLayersMask);
    return filter;
}

engine::Vector3 RandomTarget::GetRandomPosition(const engine::Vector3& point, float multiplier) {
    const engine::Vector2 disc = engine::Random::insideUnitCircle();
    // Point (2, 3) with multiplier 4 and disc point (0.5, -0.25) gives (4, 2).
    return {point.x + multiplier * disc.x, point.y + multiplier * disc.y, point.z};
}

bool RandomTarget::ChangeTargetToRandom(EnemyStateMachine& machine, engine::Vector3& target,
                                        const engine::ContactFilter2D& filter) {
    engine::Collider2D* own = machine.Collider();
    const engine::Vector3 body = machine.character->position;
    engine::Collider2D* lastHit = nullptr;
    for (int i = 0; i < kTries; ++i) {
        target = Candidate(machine);
        const engine::Vector3 to = target - body;
        const float distance = std::sqrt(to.x * to.x + to.y * to.y + to.z * to.z);
        // The cast reaches just as far as the candidate, so obstacles behind it don't count. An
        // enemy without a collider gets an empty hit and takes its first candidate.
        const engine::RaycastHit2D hit = own ? own->Raycast({to.x, to.y}, filter, distance) : engine::RaycastHit2D{};
        if (!hit) return true;
        lastHit = hit.collider;
    }
    // One draw serves both thresholds: 0.75 steps away, 0.5 takes an unchecked point and 0.2 ends
    // in Idle.
    const float v = engine::Random::value();
    if (v > kStepAwayAbove) {
        const engine::Vector2 closest =
            lastHit ? lastHit->ClosestPoint({body.x, body.y}) : engine::Vector2{body.x, body.y};
        engine::Vector3 away{body.x - closest.x, body.y - closest.y, body.z};
        const float length = std::sqrt(away.x * away.x + away.y * away.y + away.z * away.z);
        // Dividing by a length near zero is avoided by using the zero vector, which the next test
        // turns into a random candidate.
        away = length <= kShortest ? engine::Vector3{}
                                   : engine::Vector3{away.x / length, away.y / length, away.z / length};
        const float awayLength = std::sqrt(away.x * away.x + away.y * away.y + away.z * away.z);
        if (awayLength >= kShortestStepAway)
            target = body + away * machine.Info().wanderDistanceMultiplier;
        else
            target = Candidate(machine);
        return true;
    }
    if (v > kUncheckedAbove) {
        target = Candidate(machine);
        return true;
    }
    // The target still holds the last blocked candidate here, so a caller must not walk to it
    // after false.
    machine.ChangeStateTo(StateType::Idle);
    return false;
}

}  // namespace BrindleMark::NPC::Enemies
