/*
 * Checks gradients that keep colour keys and alpha keys on separate tracks, each evaluated on its
 * own and joined in the result. It covers blended and fixed modes, reading from JSON, the limit on
 * keys and the result without keys.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/render/Gradient.h"

using namespace engine;

namespace {

Gradient Parse(const char* text) {
    // Static because the config node points into it; the next call replaces its contents.
    static nlohmann::json doc;
    doc = nlohmann::json::parse(text);
    return Gradient::FromConfig(ConfigNode(&doc, nullptr, "test"));
}

void ExpectColour(const Color& got, const Color& want) {
    EXPECT_NEAR(got.r, want.r, 1e-6f);
    EXPECT_NEAR(got.g, want.g, 1e-6f);
    EXPECT_NEAR(got.b, want.b, 1e-6f);
    EXPECT_NEAR(got.a, want.a, 1e-6f);
}

}  // namespace

TEST(GradientTest, BlendInterpolatesColourAndAlphaSeparatelyAndHoldsTheEnds) {
    // At 0.5 the colour is halfway between its keys, (0.5, 0.25, 0), while alpha has run from time
    // 0 and is also 0.5. At 0.25 the colour is still the first key's, but alpha has already
    // dropped to 0.75.
    const Gradient g({{Color(0, 0, 0), 0.25f}, {Color(1, 0.5f, 0), 0.75f}}, {{1, 0}, {0, 1}});
    struct Case {
        float t;
        Color want;
    } cases[] = {
        {-1, {0, 0, 0, 1}},           {0, {0, 0, 0, 1}},    {0.25f, {0, 0, 0, 0.75f}}, {0.5f, {0.5f, 0.25f, 0, 0.5f}},
        {0.75f, {1, 0.5f, 0, 0.25f}}, {1, {1, 0.5f, 0, 0}}, {2, {1, 0.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectColour(g.Evaluate(c.t), c.want);
    }
}

TEST(GradientTest, FixedModeHoldsEachKeyUpToItsTime) {
    // Without alpha keys the result is opaque.
    Gradient g({{Color(1, 0, 0), 0.3f}, {Color(0, 1, 0), 0.6f}, {Color(0, 0, 1), 1}}, {});
    g.SetMode(GradientMode::Fixed);
    ExpectColour(g.Evaluate(0.1f), {1, 0, 0, 1});
    ExpectColour(g.Evaluate(0.31f), {0, 1, 0, 1});
    // A key's own time still belongs to it: 0.6 is green and 0.61 is already blue.
    ExpectColour(g.Evaluate(0.6f), {0, 1, 0, 1});
    ExpectColour(g.Evaluate(0.61f), {0, 0, 1, 1});
}

TEST(GradientTest, ReadFromContentWithUnsortedKeysAndAtMostEightOfEach) {
    const Gradient g = Parse(R"({"colorKeys": [{"time": 1, "color": [0, 0, 1]}, {"time": 0, "color": [1, 0, 0]}]})");
    ExpectColour(g.Evaluate(0.5f), {0.5f, 0, 0.5f, 1});

    LogCapture cap;
    std::string many = R"({"colorKeys": [)";
    // Ten keys at times 0.0 to 0.9, two over the limit, with a comma before each but the first.
    for (int i = 0; i < 10; ++i) many += std::string(i ? "," : "") + R"({"time": )" + std::to_string(i / 10.0) + "}";
    const Gradient capped = Parse((many + "]}").c_str());
    EXPECT_EQ(capped.colorKeys().size(), Gradient::kMaxKeys);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "at most 8"));
}

TEST(GradientTest, WithoutKeysItIsOpaqueWhite) {
    ExpectColour(Gradient().Evaluate(0.3f), Color::white());
}
