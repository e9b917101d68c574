/*
 * Checks the angular output of Align by building two oriented Kinematic objects, setting the
 * limits and comparing GetSteering with hand-worked turns. Orientations go in as degrees, while
 * the radii, rotations and expected outputs are in radians. One table isolates the choice of
 * turning direction, and a second varies the radii, limits and current spin. The remaining tests
 * cover the default settings and a missing character or target.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/steering/Align.h"
#include "tests/core/steering/SteeringTestSupport.h"

namespace BrindleMark {
namespace {

// Pi / 180, which turns the tables' degrees into the radians that GetSteering works in.
constexpr float kDeg = 0.017453292f;

// Each call makes a new object, so a rotation set for one case cannot leak into the next.
std::shared_ptr<Kinematic> Oriented(float orientation, float rotation = 0.0f) {
    auto k = std::make_shared<Kinematic>();
    k->orientation = orientation;
    k->rotation = rotation;
    return k;
}

// With a wide slow radius, unit gains and no limits the output is the turn itself.
Align TransparentAlign(float characterOrientation, float targetOrientation) {
    // The largest turn, pi, stays inside the slow radius of 10, so the rotation asked for is 10 *
    // turn / 10 = turn. Dividing by a time of 1 keeps it, and the limit of 100 is out of reach.
    Align align;
    align.character = Oriented(characterOrientation);
    align.target = Oriented(targetOrientation);
    align.slowRadius = 10.0f;
    align.maxRotation = 10.0f;
    align.timeToTarget = 1.0f;
    align.maxAngularAcceleration = 100.0f;
    return align;
}

TEST(AlignTest, TurnsTheShortWayReadingOrientationsAsDegrees) {
    struct Case {
        float character, target, expectedTurnDegrees;
    };
    const Case cases[] = {
        {350, 10, 20},  // difference -340 aims at +20, not -340
        {10, 350, -20}, {0, 90, 90},   {0, -90, -90},
        {-30, 30, 60},  {0, 180, 180},  // exactly half a turn stays positive
        {0, 181, -179}, {0, 750, 30},   // more than a full turn
        {720, 0, 0},    {45, 45, 0},    // no turn: 0 / 0 is caught
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.character << " -> " << c.target);
        const SteeringOutput out = TransparentAlign(c.character, c.target).GetSteering();
        // For 350 -> 10 the expected value is 20 * 0.01745 = 0.349.
        EXPECT_NEAR(out.angular, c.expectedTurnDegrees * kDeg, 1e-4f);
        steering_test::ExpectVectorNear(out.linear, {});
    }
}

TEST(AlignTest, RotationTargetsAndLimits) {
    struct Case {
        const char* name;
        float targetOrientation;  // the character faces 0
        float characterRotation;
        float maxAngularAcceleration, maxRotation, targetRadius, slowRadius, timeToTarget;
        float expectedAngular;
    };
    // About 0.349 rad: outside a slow radius of 0.1, inside one of 1. With slow radius 1 and
    // maxRotation 3 the rotation asked for is 3 * 0.349 = 1.047.
    const float turn20 = 20 * kDeg;
    const Case cases[] = {
        {"defaults: outside the slow radius, acceleration clamped", 20, 0, 2, 2, 0, 0.1f, 0.1f, 2},
        {"defaults the other way", -20, 0, 2, 2, 0, 0.1f, 0.1f, -2},
        {"full rotation outside the slow radius", 20, 0, 100, 3, 0, 0.1f, 1, 3},
        {"scaled rotation inside the slow radius", 20, 0, 100, 3, 0, 1, 1, 3 * turn20},
        {"current rotation is taken off", 20, 1, 100, 3, 0, 0.1f, 0.5f, 4},
        {"spinning the wrong way brakes hard, clamped", 20, -5, 2, 3, 0, 0.1f, 0.1f, 2},
        {"inside the target radius nothing, even while spinning", 20, 5, 100, 3, 0.5f, 1, 1, 0},
        {"exactly at the target radius it still turns", 20, 0, 100, 3, turn20, 0.1f, 1, 3},
        {"no turn brakes the spin", 0, 1, 100, 3, 0, 0.1f, 0.5f, -2},
    };
    // The expected value is (wanted rotation - current rotation) / timeToTarget, then clamped.
    // With a spin of 1 that is (3 - 1) / 0.5 = 4; with a spin of -5 it is (3 + 5) / 0.1 = 80, cut
    // to 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Align align;
        align.character = Oriented(0, c.characterRotation);
        align.target = Oriented(c.targetOrientation);
        align.maxAngularAcceleration = c.maxAngularAcceleration;
        align.maxRotation = c.maxRotation;
        align.targetRadius = c.targetRadius;
        align.slowRadius = c.slowRadius;
        align.timeToTarget = c.timeToTarget;
        EXPECT_NEAR(align.GetSteering().angular, c.expectedAngular, 1e-4f);
    }
}

TEST(AlignTest, HasTheDocumentedDefaults) {
    const Align align;
    EXPECT_FLOAT_EQ(align.maxAngularAcceleration, 2);
    EXPECT_FLOAT_EQ(align.maxRotation, 2);
    EXPECT_FLOAT_EQ(align.targetRadius, 0);
    EXPECT_FLOAT_EQ(align.slowRadius, 0.1f);
    EXPECT_FLOAT_EQ(align.timeToTarget, 0.1f);
}

TEST(AlignTest, WithoutCharacterOrTargetWantsNothing) {
    Align align;
    align.target = Oriented(90);
    EXPECT_EQ(align.GetSteering().angular, 0.0f);
    // Now the character is there and the target is not, so each pointer is tested as the one that
    // is missing.
    align.character = Oriented(0);
    align.target = nullptr;
    EXPECT_EQ(align.GetSteering().angular, 0.0f);
}

}  // namespace
}  // namespace BrindleMark
