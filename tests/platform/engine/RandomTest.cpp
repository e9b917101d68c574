#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Random.h"

namespace {

using engine::Random;
using engine::Vector2;

TEST(RandomTest, UnitDiscPointsLieInsideTheDiscSpreadEvenlyOverItsArea) {
    Random::InitState(2026);
    constexpr int kDraws = 20000;
    int innerQuarter = 0;
    int eastHalf = 0;
    for (int i = 0; i < kDraws; ++i) {
        const Vector2 p = Random::insideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f + 1e-6f);
        if (p.x * p.x + p.y * p.y < 0.25f) ++innerQuarter;
        if (p.x > 0) ++eastHalf;
    }
    // The disc of radius 0.5 holds a quarter of the area; a radius drawn plainly would give half.
    EXPECT_NEAR(innerQuarter / static_cast<double>(kDraws), 0.25, 0.02);
    EXPECT_NEAR(eastHalf / static_cast<double>(kDraws), 0.5, 0.02);
}

TEST(RandomTest, AUnitDiscPointTakesTwoDrawsOfTheOneStream) {
    Random::InitState(7);
    const Vector2 first = Random::insideUnitCircle();
    const float next = Random::value();
    Random::InitState(7);
    const float radius = std::sqrt(Random::value());
    const float angle = Random::value() * 2.0f * 3.14159265f;
    EXPECT_NEAR(first.x, radius * std::cos(angle), 1e-5);
    EXPECT_NEAR(first.y, radius * std::sin(angle), 1e-5);
    EXPECT_EQ(Random::value(), next) << "the draw after the point is the stream's third";
}

}  // namespace
