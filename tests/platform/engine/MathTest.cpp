#include <gtest/gtest.h>

#include "platform/engine/Math.h"

using engine::Mathf::Approximately;

TEST(ApproximatelyTest, UsesRelativeToleranceWithEpsilonFloor) {
    struct Case {
        float a, b;
        bool equal;
    };
    const Case cases[] = {
        {1.0f, 1.0f, true},         {0.0f, 1e-7f, true},          // under the eight-epsilon floor
        {0.0f, 1e-5f, false},       {1000.0f, 1000.0005f, true},  // relative 1e-6
        {1000.0f, 1000.01f, false}, {0.5f, 0.5000001f, true},
    };
    for (const auto& c : cases) EXPECT_EQ(Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
}
