#pragma once

// Physics implementation only.

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <vector>

#include "platform/engine/Math.h"
#include "platform/physics/internal/PhysicsEntries.h"

namespace engine::physics_internal {

// Shapes closer than this count as touching; it absorbs rounding of transformed vertices.
inline constexpr float kTouchTolerance = 1e-5f;

// The fixture's box in the world, also for a trigger kept out of the simulation's broad phase
// (its body disabled there), whose fixture holds no box of its own.
b2AABB BoxOf(const b2Fixture& f);
// The box worked out from the shape where its body stands.
b2AABB ComputedBoxOf(const b2Fixture& f);

// Exact tests on the shapes themselves, without the simulation's contact skin.
bool FixturesOverlap(const b2Fixture& f, const b2Fixture& g);
bool ShapeOverlapsFixture(const QueryShape& shape, const b2Fixture& f);
bool FixtureContains(const b2Fixture& f, Vector2 point);
b2AABB AabbOf(const QueryShape& shape);
// A convex piece the simulation accepts: distinct corners, some area. Welds close corners.
bool UsablePiece(std::vector<b2Vec2>& points);

}  // namespace engine::physics_internal
