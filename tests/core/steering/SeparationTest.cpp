/*
 * Checks the push that Separation gives a character away from each target nearer than the
 * threshold. Its strength is decayCoefficient divided by the squared distance, up to
 * maxAcceleration, and pushes from several targets add up. The other tests cover list entries that
 * must add nothing and a missing character.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/steering/Separation.h"
#include "tests/core/steering/SteeringTestSupport.h"

namespace BrindleMark {
namespace {

using engine::Vector3;
using steering_test::ExpectVectorNear;
using steering_test::MakeKinematic;

// The character stands at the origin, so each position in the list is also its offset from the
// character.
Separation MakeSeparation(const std::vector<Vector3>& others, float decayCoefficient = 4.0f) {
    Separation separation;
    separation.character = MakeKinematic({0, 0, 0});
    separation.maxAcceleration = 10.0f;
    separation.threshold = 2.0f;
    separation.decayCoefficient = decayCoefficient;
    for (const auto& p : others) separation.targets.push_back(MakeKinematic(p));
    return separation;
}

TEST(SeparationTest, PushesAwayFromNearbyTargets) {
    struct Case {
        const char* name;
        std::vector<Vector3> others;
        Vector3 expected;
    };
    const Case cases[] = {
        {"no targets", {}, {}},
        {"inverse square of the distance", {{1, 0, 0}}, {-4, 0, 0}},
        {"clamped to the maximum when very close", {{0, 0.1f, 0}}, {0, -10, 0}},
        {"at the threshold nothing", {{2, 0, 0}}, {}},
        {"beyond the threshold nothing", {{0, -3, 0}}, {}},
        {"opposite pushes cancel", {{1, 0, 0}, {-1, 0, 0}}, {}},
        {"pushes add up", {{1, 0, 0}, {0, 1, 0}, {5, 5, 0}}, {-4, -4, 0}},
        {"diagonal target", {{1, 1, 0}}, {-std::sqrt(2.0f), -std::sqrt(2.0f), 0}},
        {"a coincident target adds nothing", {{0, 0, 0}}, {}},
    };
    // At distance 0.1 the push is 4 / 0.01 = 400, cut to 10. For (1, 1, 0) it is 4 / 2 = 2 along
    // the diagonal, or 2 / sqrt(2) = sqrt(2) on each axis. At distance 2 the formula would give 1,
    // but the threshold itself is already out of range.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SteeringOutput out = MakeSeparation(c.others).GetSteering();
        ExpectVectorNear(out.linear, c.expected, 1e-4f);
        EXPECT_EQ(out.angular, 0.0f);
    }
}

TEST(SeparationTest, TheCharacterInItsOwnListAddsNothing) {
    for (const float decay : {4.0f, 0.0f}) {  // 0 / 0 must not turn into NaN either
        SCOPED_TRACE(decay);
        Separation separation = MakeSeparation({{1, 0, 0}}, decay);
        // The character is at distance 0 from itself, so this entry would divide by zero. The null
        // entry after it must be skipped as well.
        separation.targets.push_back(separation.character);
        separation.targets.push_back(nullptr);

        const SteeringOutput out = separation.GetSteering();

        // Only the neighbour at distance 1 counts, with a push of decay / 1.
        ExpectVectorNear(out.linear, {-decay, 0, 0});
    }
}

TEST(SeparationTest, WithoutACharacterWantsNothing) {
    Separation separation = MakeSeparation({{1, 0, 0}});
    separation.character = nullptr;
    ExpectVectorNear(separation.GetSteering().linear, {});
}

}  // namespace
}  // namespace BrindleMark
