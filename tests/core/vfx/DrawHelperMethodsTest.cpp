#include <gtest/gtest.h>

#include "core/vfx/DrawHelperMethods.h"
#include "platform/render/DebugDraw.h"

using namespace engine;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

}  // namespace

TEST(DrawHelperMethodsTest, AnEllipseIsAClosedRingOfSegmentsAroundItsCentre) {
    Debug::ClearLines();
    const Color green(0, 1, 0);
    DrawHelperMethods::DrawEllipse({1, 2, 0}, {0, 0, 1}, {0, 1, 0}, 3, 2, 4, green, 0.5f);
    const auto& lines = Debug::lines();
    ASSERT_EQ(lines.size(), 4u);
    // Angles 0, 90, 180, 270: (sin a × 3, cos a × 2) around the centre.
    ExpectNear(lines[0].start, {1, 4, 0});
    ExpectNear(lines[0].end, {4, 2, 0});
    ExpectNear(lines[1].end, {1, 0, 0});
    ExpectNear(lines[2].end, {-2, 2, 0});
    ExpectNear(lines[3].end, lines[0].start);
    EXPECT_EQ(lines[2].color, green);
    EXPECT_FLOAT_EQ(lines[2].duration, 0.5f);
}

TEST(DrawHelperMethodsTest, TheRingTurnsWithItsForwardAndUp) {
    Debug::ClearLines();
    // Facing along x with z up: the width lies along y and the height along z.
    DrawHelperMethods::DrawEllipse({}, {1, 0, 0}, {0, 0, 1}, 1, 2, 2, Color::white(), 0);
    ASSERT_EQ(Debug::lines().size(), 2u);
    ExpectNear(Debug::lines()[0].start, {0, 0, 2});
    ExpectNear(Debug::lines()[0].end, {0, 0, -2});
}

TEST(DrawHelperMethodsTest, NoSegmentsDrawNothingAndTooManyAreCapped) {
    Debug::ClearLines();
    DrawHelperMethods::DrawEllipse({}, {0, 0, 1}, {0, 1, 0}, 1, 1, 0, Color::white(), 0);
    DrawHelperMethods::DrawEllipse({}, {0, 0, 1}, {0, 1, 0}, 1, 1, -3, Color::white(), 0);
    EXPECT_TRUE(Debug::lines().empty());
    DrawHelperMethods::DrawEllipse({}, {0, 0, 1}, {0, 1, 0}, 1, 1, 1'000'000, Color::white(), 0);
    EXPECT_EQ(Debug::lines().size(), static_cast<size_t>(DrawHelperMethods::kMaxSegments));
}
