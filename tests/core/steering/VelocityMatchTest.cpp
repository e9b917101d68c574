/*
 * Checks that VelocityMatch returns (target velocity - own velocity) / timeToTarget, cut to
 * maxAcceleration, and no turn. A missing target must give zero.
 */
#include <gtest/gtest.h>

#include "core/steering/VelocityMatch.h"
#include "tests/core/steering/SteeringTestSupport.h"

namespace BrindleMark {
namespace {

using engine::Vector3;
using steering_test::ExpectVectorNear;
using steering_test::MakeKinematic;

TEST(VelocityMatchTest, AcceleratesTowardsTheTargetVelocity) {
    struct Case {
        const char* name;
        Vector3 own, target;
        float maxAcceleration, timeToTarget;
        Vector3 expected;
    };
    const Case cases[] = {
        {"within the limit", {1, 0, 0}, {2, 1, 0}, 100, 0.5f, {2, 2, 0}},
        {"clamped, direction kept", {0, 0, 0}, {3, -4, 0}, 1, 0.1f, {0.6f, -0.8f, 0}},
        {"already matching", {1, 2, 3}, {1, 2, 3}, 1, 0.1f, {}},
    };
    // (2, 1) - (1, 0) = (1, 1), and dividing by 0.5 gives (2, 2). (3, -4) / 0.1 has length 50 and
    // is scaled to 1, giving (0.6, -0.8).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VelocityMatch match;
        // The two positions differ, so an output that depended on them would show up in the case
        // where the velocities already match.
        match.character = MakeKinematic({5, 5, 0}, c.own);
        match.target = MakeKinematic({-5, 0, 0}, c.target);
        match.maxAcceleration = c.maxAcceleration;
        match.timeToTarget = c.timeToTarget;

        const SteeringOutput out = match.GetSteering();

        ExpectVectorNear(out.linear, c.expected);
        EXPECT_EQ(out.angular, 0.0f);
    }
}

TEST(VelocityMatchTest, WithoutATargetWantsNothing) {
    VelocityMatch match;
    match.character = MakeKinematic({}, {1, 0, 0});
    match.maxAcceleration = 10;
    ExpectVectorNear(match.GetSteering().linear, {});
}

}  // namespace
}  // namespace BrindleMark
