#include <gtest/gtest.h>

#include <cmath>

#include "core/steering/Face.h"
#include "tests/core/steering/SteeringTestSupport.h"

namespace BrindleMark {
namespace {

using engine::Vector3;
using steering_test::MakeKinematic;

constexpr float kPi = 3.14159265f;

Face MakeFace(const Vector3& targetPosition) {
    Face face;
    face.character = MakeKinematic({1, 1, 0});
    face.target = MakeKinematic(targetPosition);
    face.slowRadius = 10.0f;
    face.maxRotation = 10.0f;
    face.timeToTarget = 1.0f;
    face.maxAngularAcceleration = 100.0f;
    return face;
}

// The facing angle is measured x over z, so on the ground plane (z = 0) it only
// tells left from right.
TEST(FaceTest, WritesTheFacingAngleIntoTheTargetAndAlignsToIt) {
    struct Case {
        const char* name;
        Vector3 targetPosition;
        float expectedOrientation;
    };
    const Case cases[] = {
        {"to the right", {3, 1, 0}, kPi / 2}, {"to the left", {-2, 1, 0}, -kPi / 2},   {"straight up", {1, 5, 0}, 0.0f},
        {"along z", {1, 1, 4}, 0.0f},         {"between x and z", {2, 1, 1}, kPi / 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Face face = MakeFace(c.targetPosition);
        face.target->orientation = 123.0f;

        const SteeringOutput out = face.GetSteering();

        EXPECT_NEAR(face.target->orientation, c.expectedOrientation, 1e-5f);
        Align same = face;  // the plain alignment to the written orientation
        EXPECT_NEAR(out.angular, same.GetSteering().angular, 1e-6f);
    }
}

TEST(FaceTest, TargetOnTheCharacterWantsNothingAndLeavesItsOrientation) {
    Face face = MakeFace({1, 1, 0});
    face.character->rotation = 3.0f;  // would be braked by an alignment
    face.target->orientation = 42.0f;

    const SteeringOutput out = face.GetSteering();

    EXPECT_EQ(out.angular, 0.0f);
    EXPECT_EQ(face.target->orientation, 42.0f);
}

}  // namespace
}  // namespace BrindleMark
