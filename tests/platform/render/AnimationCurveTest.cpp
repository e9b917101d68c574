/*
 * Checks how a curve is evaluated between its keys, at and beyond its ends, and across stepped
 * segments, for curves built in code and curves read from JSON. Keys are given as time, value,
 * incoming tangent and outgoing tangent.
 */
#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/engine/Content.h"
#include "platform/render/AnimationCurve.h"

using namespace engine;

namespace {

AnimationCurve Parse(const char* text) {
    // The config node holds a pointer to the document, so the document is static; each call
    // overwrites the text parsed before.
    static nlohmann::json doc;
    doc = nlohmann::json::parse(text);
    return AnimationCurve::FromConfig(ConfigNode(&doc, nullptr, "test"));
}

}  // namespace

TEST(AnimationCurveTest, HermiteBetweenKeysWithTheirTangents) {
    // Flat tangents: the smoothstep 3t² − 2t³ between the values.
    const AnimationCurve flat({{0, 0, 0, 0}, {1, 2, 0, 0}});
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.9f, 1.0f})
        EXPECT_NEAR(flat.Evaluate(t), 2 * (3 * t * t - 2 * t * t * t), 1e-6f);
    // Tangents of the straight line: exact on the line.
    const AnimationCurve line = AnimationCurve::Linear(2, 1, 6, 9);
    // The slope is (9 - 1) / (6 - 2) = 2, so time 3 gives 3.
    for (float t : {2.0f, 3.0f, 4.5f, 6.0f}) EXPECT_NEAR(line.Evaluate(t), 1 + 2 * (t - 2), 1e-5f);
}

TEST(AnimationCurveTest, EndsHoldOutsideTheKeysAndAnEmptyCurveIsZero) {
    const AnimationCurve c({{0.2f, 5, 0, 0}, {0.8f, 7, 0, 0}});
    EXPECT_FLOAT_EQ(c.Evaluate(-3), 5);
    EXPECT_FLOAT_EQ(c.Evaluate(0.2f), 5);
    EXPECT_FLOAT_EQ(c.Evaluate(0.8f), 7);
    EXPECT_FLOAT_EQ(c.Evaluate(40), 7);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0);
    EXPECT_FLOAT_EQ(AnimationCurve({{0.4f, 3, 0, 0}}).Evaluate(0.9f), 3);
}

TEST(AnimationCurveTest, AnInfiniteTangentHoldsTheLeftValue) {
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite tangent makes a segment a step: 1 holds until just before 0.5, where the value
    // jumps to 4.
    const AnimationCurve steps({{0, 1, 0, inf}, {0.5f, 4, inf, inf}, {1, 2, inf, 0}});
    EXPECT_FLOAT_EQ(steps.Evaluate(0.49f), 1);
    EXPECT_FLOAT_EQ(steps.Evaluate(0.5f), 4);
    EXPECT_FLOAT_EQ(steps.Evaluate(0.99f), 4);
}

TEST(AnimationCurveTest, ContentKeysSortAndLinearTangentsFollowTheSegments) {
    const AnimationCurve c = Parse(R"({"tangents": "linear", "keys": [[1, 0], [0, 1], [0.5, 0.25]]})");
    ASSERT_EQ(c.length(), 3u);
    EXPECT_FLOAT_EQ(c.keys()[0].time, 0);
    // Sorted, the keys are (0, 1), (0.5, 0.25) and (1, 0), so the segment midpoints give 0.625 and
    // 0.125.
    EXPECT_NEAR(c.Evaluate(0.25f), 0.625f, 1e-6f);
    EXPECT_NEAR(c.Evaluate(0.75f), 0.125f, 1e-6f);
    const AnimationCurve full =
        Parse(R"({"keys": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}]})");
    EXPECT_NEAR(full.Evaluate(0.3f), 0.3f, 1e-6f);
}
