/*
 * Checks the random lengths and bite times of a fish species and how FishInfo::Parse treats bad
 * input. The generator behind the draws is seeded from the clock, so the fixture pins the clock
 * first and resets the generator after it, and undoes both in the same order.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "player/water/FishInfo.h"
#include "tests/player/water/WaterFixture.h"

using BrindleMark::Water::FishInfo;

namespace {

class FishInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SystemClock::SetOverride({2026, 5, 1, 9, 0, 0, 0});
        FishInfo::ResetRandom();
    }
    void TearDown() override {
        engine::SystemClock::ClearOverride();
        FishInfo::ResetRandom();
    }
};

TEST_F(FishInfoTest, ACaughtLengthStaysInsideTheSpeciesRange) {
    const auto perch = watertest::Species("Perch");
    // A spread of 50 around a mean of 20 throws many draws outside 10 to 30, so 2000 draws reach
    // both limits.
    perch->standardDiviation = 50;
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 2000; ++i) {
        const float length = perch->GetRandomLength();
        low = std::min(low, length);
        high = std::max(high, length);
    }
    EXPECT_GE(low, 10);
    EXPECT_LE(high, 30);
    EXPECT_FLOAT_EQ(low, 10);  // clamped often at this spread
    EXPECT_FLOAT_EQ(high, 30);
    // With no spread, each draw is the mean.
    perch->standardDiviation = 0;
    EXPECT_FLOAT_EQ(perch->GetRandomLength(), 20);
}

TEST_F(FishInfoTest, ABiteLastsBetweenTheSpeciesTimes) {
    const auto perch = watertest::Species("Perch");
    for (int i = 0; i < 200; ++i) {
        const float t = perch->HowLongWillBeBiting();
        EXPECT_GE(t, 1);
        EXPECT_LT(t, 2);
    }
}

TEST_F(FishInfoTest, ABrokenAssetIsRefusedAndMissingFieldsKeepTheirDefaults) {
    EXPECT_EQ(FishInfo::Parse("[1, 2]", "broken"), nullptr);
    // minLength has the wrong type and falls back to 0, without costing the valid prefab field.
    const auto info = FishInfo::Parse(R"({"prefab": "Perch", "minLength": "long"})", "partial");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->prefab, "Perch");
    EXPECT_FLOAT_EQ(info->minLength, 0);
    EXPECT_EQ(static_cast<int>(info->seasonActiveness), 15);
    EXPECT_EQ(info->startActiveTime, 0);
    EXPECT_EQ(info->endActiveTime, 24);
}

}  // namespace
