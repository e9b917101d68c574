/*
 * Checks that BlendedSteering sums its behaviours' outputs by weight and then limits the linear
 * and angular parts separately. Most tests feed it Fixed behaviours, whose outputs are known, so
 * the expected sums can be worked by hand. The last one blends a real ArriveBehavior and a real
 * Separation that share one character.
 */
#include <gtest/gtest.h>

#include "core/steering/ArriveBehavior.h"
#include "core/steering/BlendedSteering.h"
#include "core/steering/Separation.h"
#include "tests/core/steering/SteeringTestSupport.h"

namespace BrindleMark {
namespace {

using engine::Vector3;
using steering_test::ExpectVectorNear;
using steering_test::Fixed;
using steering_test::MakeKinematic;

// Sets just the two limits; each test adds its own behaviours. Tests that are not about clamping
// pass limits that their sums do not exceed.
BlendedSteering MakeBlend(float maxAcceleration, float maxRotation) {
    BlendedSteering blend;
    blend.maxAcceleration = maxAcceleration;
    blend.maxRotation = maxRotation;
    return blend;
}

TEST(BlendedSteeringTest, SumsWeightedOutputsWithinTheLimits) {
    BlendedSteering blend = MakeBlend(100, 100);
    blend.behaviors = {{Fixed({1, 0, 0}, 1), 0.7f}, {Fixed({0, 2, 0}, -1), 0.3f}};

    const SteeringOutput out = blend.GetSteering();

    // Linear is 0.7 * (1, 0, 0) + 0.3 * (0, 2, 0) = (0.7, 0.6, 0), and angular is 0.7 * 1 - 0.3 *
    // 1 = 0.4.
    ExpectVectorNear(out.linear, {0.7f, 0.6f, 0});
    EXPECT_NEAR(out.angular, 0.4f, 1e-6f);
}

TEST(BlendedSteeringTest, ClampsBothPartsKeepingDirectionAndSign) {
    struct Case {
        const char* name;
        Vector3 linear;
        float angular;
        Vector3 expectedLinear;
        float expectedAngular;
    };
    // Two equal halves, maxAcceleration 1, maxRotation 0.5.
    const Case cases[] = {
        {"too long: exactly the limit, same direction", {3, 4, 0}, 0, {0.6f, 0.8f, 0}, 0},
        {"too fast a turn to the left", {}, 2, {}, 0.5f},
        {"too fast a turn to the right", {}, -2, {}, -0.5f},
        {"on the limits untouched", {1, 0, 0}, 0.5f, {1, 0, 0}, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BlendedSteering blend = MakeBlend(1, 0.5f);
        // Two halves of the same output add up to that output, so the clamp sees the table's
        // values. (3, 4, 0) has length 5 and is scaled to length 1, giving (0.6, 0.8, 0).
        blend.behaviors = {{Fixed(c.linear, c.angular), 0.5f}, {Fixed(c.linear, c.angular), 0.5f}};

        const SteeringOutput out = blend.GetSteering();

        ExpectVectorNear(out.linear, c.expectedLinear);
        // Holds the length to a tighter tolerance than the components above, because a clamped
        // vector must end on the limit.
        EXPECT_NEAR(out.linear.magnitude(), c.expectedLinear.magnitude(), 1e-6f);
        EXPECT_NEAR(out.angular, c.expectedAngular, 1e-6f);
    }
}

TEST(BlendedSteeringTest, EmptyOrMissingBehavioursWantNothing) {
    BlendedSteering blend = MakeBlend(1, 1);
    ExpectVectorNear(blend.GetSteering().linear, {});
    // The null entry is skipped and its weight is not shared out: the other behaviour still counts
    // for 0.5, not 1.
    blend.behaviors = {{nullptr, 1.0f}, {Fixed({0, 1, 0}), 0.5f}};
    ExpectVectorNear(blend.GetSteering().linear, {0, 0.5f, 0});
}

// The enemies' mix: arrive 0.7 and separation 0.3.
TEST(BlendedSteeringTest, ArriveAndSeparationMix) {
    auto character = MakeKinematic({0, 0, 0});
    auto arrive = std::make_shared<ArriveBehavior>();
    arrive->character = character;
    arrive->target = MakeKinematic({10, 0, 0});
    arrive->maxAcceleration = 10;
    arrive->maxSpeed = 1;
    auto separation = std::make_shared<Separation>();
    separation->character = character;
    // The character is in its own target list, and it must not push itself.
    separation->targets = {character, MakeKinematic({0, 1, 0})};
    separation->maxAcceleration = 10;
    separation->threshold = 2;
    separation->decayCoefficient = 1;

    BlendedSteering blend = MakeBlend(100, 1);
    blend.behaviors = {{arrive, 0.7f}, {separation, 0.3f}};

    // Arrive wants speed 1 / 0.1 = 10 along x, and 0.7 of that is 7. Separation has a neighbour at
    // distance 1, pushes with 1 / 1 = 1 along -y, and 0.3 of that is -0.3.
    ExpectVectorNear(blend.GetSteering().linear, {7, -0.3f, 0});
}

}  // namespace
}  // namespace BrindleMark
