/*
 * Checks ArriveBehavior in two ways: single calls to GetSteering against worked accelerations, and
 * short simulations that feed the output back into the character's Kinematic. The table covers the
 * speed chosen for a distance, the subtraction of the current velocity and the clamp. The
 * simulations check that the loop closes in on a point and keeps its values finite, even when it
 * starts with no distance to cover.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/steering/ArriveBehavior.h"
#include "tests/core/steering/SteeringTestSupport.h"

namespace BrindleMark {
namespace {

using engine::Vector3;
using steering_test::ExpectVectorNear;
using steering_test::MakeKinematic;

// One table row: the inputs for a single GetSteering call and the acceleration it must give.
struct ArriveCase {
    const char* name;
    Vector3 targetPosition;  // the character stands at the origin
    Vector3 velocity;
    float maxAcceleration, maxSpeed, targetRadius, slowRadius, timeToTarget;
    Vector3 expectedLinear;
};

TEST(ArriveBehaviorTest, SteersTowardsTheTargetSpeedForTheDistance) {
    const ArriveCase cases[] = {
        {"far away: full speed, clamped acceleration", {10, 0, 0}, {}, 5, 3, 0, 2, 0.1f, {5, 0, 0}},
        {"far away, under the acceleration limit", {0, -10, 0}, {}, 100, 3, 0, 2, 1, {0, -3, 0}},
        {"clamp keeps the direction", {3, 4, 0}, {}, 10, 10, 0, 1, 0.1f, {6, 8, 0}},
        {"subtracts the current velocity", {10, 0, 0}, {1, 2, 0}, 100, 3, 0, 2, 1, {2, -2, 0}},
        {"inside the slow radius the speed falls linearly", {0.5f, 0, 0}, {}, 100, 4, 0, 2, 1, {1, 0, 0}},
        {"halfway into the slow radius", {1, 0, 0}, {}, 100, 4, 0, 2, 1, {2, 0, 0}},
        {"on the slow radius itself", {2, 0, 0}, {}, 100, 4, 0, 2, 1, {4, 0, 0}},
        {"exactly at the target radius it still steers", {0.5f, 0, 0}, {}, 100, 4, 0.5f, 1, 1, {2, 0, 0}},
        {"inside the target radius nothing, even while moving", {0.4f, 0, 0}, {3, 0, 0}, 100, 4, 0.5f, 1, 1, {}},
        {"on the target without a slow radius it brakes", {}, {0.5f, 0, 0}, 2, 4, 0, 0, 0.1f, {-2, 0, 0}},
        {"on the target at rest nothing", {}, {}, 2, 4, 0, 0, 0.1f, {}},
    };
    // The expected value is (wanted velocity - current velocity) / timeToTarget, cut to
    // maxAcceleration. In the clamp case the wanted velocity is (6, 8), divided by 0.1 it is (60,
    // 80) with length 100, and scaling to length 10 gives (6, 8). Inside the slow radius the speed
    // is maxSpeed * distance / slowRadius, so 4 * 0.5 / 2 = 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ArriveBehavior arrive;
        arrive.character = MakeKinematic({}, c.velocity);
        arrive.target = MakeKinematic(c.targetPosition);
        arrive.maxAcceleration = c.maxAcceleration;
        arrive.maxSpeed = c.maxSpeed;
        // A distance equal to this radius still steers, so with a radius of 0 a character right on
        // the target is not cut off. It gets a wanted velocity of zero, and a speed of 0.5 is
        // braked by -0.5 / 0.1 = -5, clamped to -2.
        arrive.targetRadius = c.targetRadius;
        arrive.slowRadius = c.slowRadius;
        arrive.timeToTarget = c.timeToTarget;

        const SteeringOutput out = arrive.GetSteering();

        ExpectVectorNear(out.linear, c.expectedLinear);
        EXPECT_EQ(out.angular, 0.0f);
    }
}

TEST(ArriveBehaviorTest, DefaultsToAQuickTimeToTarget) {
    const ArriveBehavior arrive;
    EXPECT_FLOAT_EQ(arrive.timeToTarget, 0.1f);
    EXPECT_EQ(arrive.targetRadius, 0.0f);
    EXPECT_EQ(arrive.slowRadius, 0.0f);
}

TEST(ArriveBehaviorTest, WithoutCharacterOrTargetWantsNothing) {
    ArriveBehavior arrive;
    // The limits are above zero so that the zero output must come from the missing pointer and not
    // from a clamp to nothing.
    arrive.maxAcceleration = 1;
    arrive.maxSpeed = 1;
    arrive.character = MakeKinematic({});
    ExpectVectorNear(arrive.GetSteering().linear, {});
    arrive.character = nullptr;
    arrive.target = MakeKinematic({1, 0, 0});
    ExpectVectorNear(arrive.GetSteering().linear, {});
}

// A swimmer with no radii (full speed up to the point) gets there and only circles
// closely around it afterwards, without ever going non-finite.
TEST(ArriveBehaviorTest, BodylessSwimmerReachesThePointAndStaysFinite) {
    ArriveBehavior arrive;
    arrive.character = MakeKinematic({0, 0, 0});
    arrive.character->maxSpeed = 2;
    arrive.target = MakeKinematic({3, 4, 0});
    arrive.maxAcceleration = 20;
    arrive.maxSpeed = 2;

    // Starts above the initial distance of 5, so the first step already replaces it.
    float closest = 100.0f;
    // 500 steps of 0.02 s make 10 s, while 5 units at speed 2 need about 2.5 s. The rest of the
    // run is spent circling the point.
    for (int i = 0; i < 500; ++i) {
        // GetSteering reads the same Kinematic that Update changes, so each step reacts to the one
        // before.
        arrive.character->Update(arrive.GetSteering(), 0.02f);
        const Vector3& p = arrive.character->position;
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << "step " << i;
        closest = std::min(closest, Vector3::Distance(p, arrive.target->position));
    }
    // A full-speed step covers 2 * 0.02 = 0.04 units, so a pass through the point should leave one
    // sample within 0.05.
    EXPECT_LT(closest, 0.05f);
    EXPECT_LT(Vector3::Distance(arrive.character->position, arrive.target->position), 0.25f);
}

TEST(ArriveBehaviorTest, SwimmerStartingOnThePointStaysFinite) {
    ArriveBehavior arrive;
    arrive.character = MakeKinematic({1, 1, 0}, {0.5f, 0, 0});
    arrive.target = MakeKinematic({1, 1, 0});
    arrive.maxAcceleration = 20;
    arrive.maxSpeed = 2;

    arrive.character->Update(arrive.GetSteering(), 0.02f);
    // The first step has no direction to the target. It moves the character by 0.5 * 0.02 = 0.01,
    // so this second one starts with a tiny but real offset.
    arrive.character->Update(arrive.GetSteering(), 0.02f);

    EXPECT_TRUE(std::isfinite(arrive.character->position.x));
    EXPECT_TRUE(std::isfinite(arrive.character->velocity.x));
}

}  // namespace
}  // namespace BrindleMark
