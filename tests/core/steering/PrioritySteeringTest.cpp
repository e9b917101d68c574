/*
 * Checks how PrioritySteering chooses between groups: it takes them in order and returns the
 * output of the first whose linear length or absolute turn is above epsilon. When none is, the
 * last group's output is returned, however small. The groups are BlendedSteering objects set up to
 * give known outputs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/steering/PrioritySteering.h"
#include "tests/core/steering/SteeringTestSupport.h"

namespace BrindleMark {
namespace {

using engine::Vector3;
using steering_test::ExpectVectorNear;
using steering_test::Fixed;

// A single behaviour with weight 1 and limits of 100 passes its output through unchanged.
std::shared_ptr<BlendedSteering> Group(const Vector3& linear, float angular = 0.0f) {
    auto group = std::make_shared<BlendedSteering>();
    group->maxAcceleration = 100;
    group->maxRotation = 100;
    group->behaviors = {{Fixed(linear, angular), 1.0f}};
    return group;
}

TEST(PrioritySteeringTest, FirstGroupAboveEpsilonWins) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<BlendedSteering>> groups;
        Vector3 expectedLinear;
        float expectedAngular;
    };
    const Case cases[] = {
        {"the first group when it asks", {Group({1, 0, 0}), Group({0, 5, 0})}, {1, 0, 0}, 0},
        {"a quiet group falls through", {Group({0.0005f, 0, 0}), Group({0, 5, 0})}, {0, 5, 0}, 0},
        {"a turn alone is enough", {Group({}), Group({}, -0.01f), Group({9, 0, 0})}, {}, -0.01f},
        {"exactly epsilon is not above it", {Group({}, 0.001f), Group({0, 2, 0})}, {0, 2, 0}, 0},
        {"all quiet: the last group's small output",
         {Group({0.0002f, 0, 0}), Group({0, 0.0003f, 0}, 0.0004f)},
         {0, 0.0003f, 0},
         0.0004f},
        {"a missing group asks for nothing", {nullptr, Group({0, 0, 3})}, {0, 0, 3}, 0},
        {"a missing last group leaves nothing", {Group({0.0002f, 0, 0}), nullptr}, {}, 0},
        {"no groups", {}, {}, 0},
    };
    // For example, 0.0005 is below the epsilon of 0.001 and falls through, while a turn of -0.01
    // wins by its absolute size. With a null group in last place the result is zero, and the
    // 0.0002 of the group before it is not used.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrioritySteering priority;
        priority.groups = c.groups;

        const SteeringOutput out = priority.GetSteering();

        // The default tolerance of 1e-5 would be loose for expected values such as 0.0003, so a
        // finer one is passed.
        ExpectVectorNear(out.linear, c.expectedLinear, 1e-7f);
        EXPECT_NEAR(out.angular, c.expectedAngular, 1e-7f);
    }
}

TEST(PrioritySteeringTest, EpsilonDefaultsToOneThousandth) {
    EXPECT_FLOAT_EQ(PrioritySteering{}.epsilon, 0.001f);
}

TEST(PrioritySteeringTest, AGroupOfBaseBehavioursAsksForNothing) {
    auto quiet = std::make_shared<BlendedSteering>();
    quiet->maxAcceleration = 1;
    quiet->maxRotation = 1;
    // A plain SteeringBehaviour can be used as it is and gives no output, so its group counts as
    // quiet.
    quiet->behaviors = {{std::make_shared<SteeringBehaviour>(), 1.0f}};
    PrioritySteering priority;
    priority.groups = {quiet, Group({0, 1, 0})};

    ExpectVectorNear(priority.GetSteering().linear, {0, 1, 0});
}

}  // namespace
}  // namespace BrindleMark
