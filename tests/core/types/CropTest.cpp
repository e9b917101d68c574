#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/types/Crop.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace {

Crop MakeCrop(int min, int max, float probability) {
    Crop crop;
    crop.minAmount = min;
    crop.maxAmount = max;
    crop.probabilityToYieldEachItem = probability;
    return crop;
}

TEST(CropTest, BoundaryTablesNeedNoLuck) {
    struct Case {
        int min, max;
        float probability;
        int level;
        int expected;
    };
    // A certain chance (1 at level 10) reaches the maximum, a zero chance stays at the minimum,
    // and a minimum at or above the maximum is the answer whatever the chance.
    const Case cases[] = {
        {2, 7, 1.0f, 10, 7}, {2, 7, 0.0f, 0, 2}, {5, 5, 1.0f, 10, 5}, {6, 3, 1.0f, 10, 6}, {0, 4, 0.0f, 0, 0}};
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            engine::Random::InitState(seed);
            EXPECT_EQ(MakeCrop(c.min, c.max, c.probability).GetRandomAmount(c.level), c.expected)
                << c.min << ".." << c.max << " p " << c.probability << " level " << c.level;
        }
    }
}

TEST(CropTest, NoDrawWhenTheMinimumAlreadyReachesTheMaximum) {
    engine::Random::InitState(9);
    const float first = engine::Random::value();
    engine::Random::InitState(9);
    MakeCrop(4, 4, 0.5f).GetRandomAmount(3);
    EXPECT_EQ(engine::Random::value(), first);
}

TEST(CropTest, EachExtraItemIsOneDrawBelowTheSkillWeightedChance) {
    const Crop crop = MakeCrop(1, 9, 0.4f);
    for (int level : {0, 2, 5, 9}) {
        for (uint32_t seed : {3u, 41u, 977u}) {
            const float chance = 0.4f * 0.3f + (static_cast<float>(level) / 10.0f) * 0.7f;
            engine::Random::InitState(seed);
            int expected = 1;
            while (expected < 9 && chance > engine::Random::value()) ++expected;
            engine::Random::InitState(seed);
            EXPECT_EQ(crop.GetRandomAmount(level), expected) << "level " << level << " seed " << seed;
        }
    }
}

TEST(CropTest, AuthoredAmountsOutOfRangeAreClampedAndLogged) {
    const nlohmann::json node = {
        {"itemDefenition", "Wood"}, {"minAmount", -3}, {"maxAmount", 5000000}, {"probabilityToYieldEachItem", 0.5}};
    engine::LogCapture cap;
    const Crop crop = Crop::FromConfig(engine::ConfigNode(&node, nullptr, "test crop"), "test crop");
    EXPECT_EQ(crop.itemDefenitionName, "Wood");
    EXPECT_EQ(crop.minAmount, 0);
    EXPECT_EQ(crop.maxAmount, Crop::MAX_AUTHORED_AMOUNT);
    EXPECT_FLOAT_EQ(crop.probabilityToYieldEachItem, 0.5f);
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 2u);
}

}  // namespace
