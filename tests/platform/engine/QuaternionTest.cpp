#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "support/EngineFixture.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Angles a whole turn apart are one angle.
float AngleGap(float a, float b) {
    const float d = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(d, 360 - d);
}

}  // namespace

TEST(QuaternionTest, ATurnAboutZReadsBackItsAngle) {
    for (const float degrees : {0.0f, 30.0f, -90.0f, 179.0f, 180.0f, 270.0f, -450.0f, 725.0f}) {
        EXPECT_LT(AngleGap(Quaternion::AboutZ(degrees).ZDegrees(), degrees), 1e-3f) << degrees;
        const float read = Quaternion::AboutZ(degrees).ZDegrees();
        EXPECT_TRUE(read > -180 && read <= 180) << degrees << " read as " << read;
    }
}

TEST(QuaternionTest, RotatesVectorsCounterClockwiseAndComposesTurns) {
    const Vector3 turned = Quaternion::AboutZ(90) * Vector3(0, 1, 0);
    EXPECT_NEAR(turned.x, -1, 1e-6f);
    EXPECT_NEAR(turned.y, 0, 1e-6f);
    EXPECT_NEAR(turned.z, 0, 1e-6f);

    // Many small turns add up without drift, as a heading turned every physics step would.
    Quaternion heading = Quaternion::AboutZ(10);
    for (int i = 0; i < 50; ++i) heading = heading * Quaternion::AboutZ(3.5f);
    EXPECT_LT(AngleGap(heading.ZDegrees(), 185), 1e-2f);
    EXPECT_NEAR(Quaternion::Dot(heading, heading), 1, 1e-4f);
    const Vector3 down = Quaternion::AboutZ(180) * Vector3(0, 1, 0);
    EXPECT_NEAR(down.y, -1, 1e-6f);
}

TEST(QuaternionTest, SlerpTakesTheShorterArcAtAnEvenPace) {
    const struct {
        float from, to, t, expected;
    } cases[] = {
        {10, 50, 0.5f, 30},           {10, 50, 0.25f, 20}, {170, -170, 0.5f, 180}, {-170, 170, 0.25f, -175},
        {0, 270, 0.5f, -45},          {90, 90, 0.3f, 90},  {0, 100, 2, 100},       {0, 100, -1, 0},  // t clamped
        {0, 0.0001f, 0.5f, 0.00005f},                                                                // nearly equal
    };
    for (const auto& c : cases) {
        const float got = Quaternion::Slerp(Quaternion::AboutZ(c.from), Quaternion::AboutZ(c.to), c.t).ZDegrees();
        EXPECT_LT(AngleGap(got, c.expected), 1e-3f) << c.from << " -> " << c.to << " at " << c.t << " gave " << got;
    }
    EXPECT_LT(AngleGap(Quaternion::SlerpUnclamped(Quaternion::AboutZ(0), Quaternion::AboutZ(40), 1.5f).ZDegrees(), 60),
              1e-3f);
}

TEST(QuaternionTest, AngleIsTheSmallestTurnBetween) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::AboutZ(-170), Quaternion::AboutZ(170)), 20, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::AboutZ(45), Quaternion::AboutZ(45)), 0, 1e-2f);
}

class TransformRotationTest : public testsupport::EngineTest {};

TEST_F(TransformRotationTest, SettingTheRotationUnderATurnedParentGivesThatWorldTurn) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::GameObject* child = engine::GameObject::Create("Child");
    child->SetParent(parent);
    parent->transform().SetEulerAngles({0, 0, 30});
    child->transform().SetLocalEulerAngles({5, 0, 0});

    child->transform().SetRotation(Quaternion::AboutZ(100));
    EXPECT_LT(AngleGap(child->transform().eulerAngles().z, 100), 1e-3f);
    EXPECT_LT(AngleGap(child->transform().localEulerAngles().z, 70), 1e-3f);
    EXPECT_FLOAT_EQ(child->transform().localEulerAngles().x, 5) << "the x angle is kept";
    EXPECT_LT(AngleGap(child->transform().rotation().ZDegrees(), 100), 1e-3f);
}
