/*
 * Checks that LookWhereYoureGoing writes the direction of the character's velocity into
 * target->orientation and then returns the alignment to it. The target is thus an output as well
 * as a required input. The other tests cover a zero velocity and a missing target.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/steering/LookWhereYoureGoing.h"
#include "tests/core/steering/SteeringTestSupport.h"

namespace BrindleMark {
namespace {

using engine::Vector3;
using steering_test::MakeKinematic;

constexpr float kPi = 3.14159265f;

// The wide slow radius and high limits keep the output from being clamped, so different
// orientations give different turns and the comparison with Align means something.
LookWhereYoureGoing MakeLook(const Vector3& velocity) {
    LookWhereYoureGoing look;
    look.character = MakeKinematic({}, velocity);
    look.target = std::make_shared<Kinematic>();
    look.slowRadius = 10.0f;
    look.maxRotation = 10.0f;
    look.timeToTarget = 1.0f;
    look.maxAngularAcceleration = 100.0f;
    return look;
}

TEST(LookWhereYoureGoingTest, FacesTheVelocityInRadians) {
    struct Case {
        Vector3 velocity;
        float expectedOrientation;
    };
    // The angle is measured from the x axis towards y: (0, 2, 0) gives pi / 2, and the length does
    // not matter.
    const Case cases[] = {
        {{1, 0, 0}, 0.0f},      {{0, 2, 0}, kPi / 2}, {{-1, 0, 0}, kPi},
        {{0, -3, 0}, -kPi / 2}, {{1, 1, 5}, kPi / 4},  // z plays no part
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.velocity.x << "," << c.velocity.y);
        LookWhereYoureGoing look = MakeLook(c.velocity);
        look.character->orientation = 0.5f;

        const SteeringOutput out = look.GetSteering();

        EXPECT_NEAR(look.target->orientation, c.expectedOrientation, 1e-5f);
        // The copy keeps only the Align part but points to the same target, so it reads the
        // orientation just written.
        Align same = look;
        EXPECT_NEAR(out.angular, same.GetSteering().angular, 1e-6f);
    }
}

TEST(LookWhereYoureGoingTest, StandingStillWantsNothing) {
    LookWhereYoureGoing look = MakeLook({});
    // An alignment would brake this spin, so a zero output shows that none was run.
    look.character->rotation = 2.0f;
    look.target->orientation = 7.0f;

    EXPECT_EQ(look.GetSteering().angular, 0.0f);
    EXPECT_EQ(look.target->orientation, 7.0f);
}

TEST(LookWhereYoureGoingTest, WithoutATargetWantsNothing) {
    LookWhereYoureGoing look = MakeLook({1, 0, 0});
    look.target = nullptr;
    EXPECT_EQ(look.GetSteering().angular, 0.0f);
}

}  // namespace
}  // namespace BrindleMark
