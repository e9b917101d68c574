#include <gtest/gtest.h>

#include <cmath>

#include "core/utils/RandomExtensions.h"
#include "platform/engine/Random.h"

TEST(RandomExtensionsTest, DrawsStayWithinTheBoundsAndCentreOnTheMiddle) {
    struct Case {
        float min, max;
    };
    const Case cases[] = {{4, 4}, {0, 1}, {-10, 10}, {2, 3}, {100, 200}};
    engine::Random::InitState(12345);
    for (const Case& c : cases) {
        double sum = 0;
        constexpr int kDraws = 4000;
        for (int i = 0; i < kDraws; ++i) {
            const float v = RandomExtensions::RandomGaussian(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LE(v, c.max);
            sum += v;
        }
        const double mean = sum / kDraws;
        EXPECT_NEAR(mean, (c.min + c.max) / 2.0, (c.max - c.min) * 0.02 + 1e-6) << c.min << ".." << c.max;
    }
}

TEST(RandomExtensionsTest, EqualBoundsGiveThatValue) {
    for (int i = 0; i < 20; ++i) EXPECT_EQ(RandomExtensions::RandomGaussian(4, 4), 4.0f);
}

TEST(RandomExtensionsTest, MostDrawsLieWithinOneDeviation) {
    engine::Random::InitState(777);
    int inside = 0;
    constexpr int kDraws = 5000;
    for (int i = 0; i < kDraws; ++i) inside += std::fabs(RandomExtensions::RandomGaussian(-3, 3)) <= 1.0f;
    EXPECT_NEAR(static_cast<double>(inside) / kDraws, 0.683, 0.03) << "three deviations to each bound";
}
