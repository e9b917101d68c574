/*
 * Checks how a water picks a species by weight and then by hour, season and skill level. Draw
 * prepares the water with Init and counts the names that GetRandomFishInfo returns over many
 * draws. The fixture pins the clock before resetting the shared generator, so the counts repeat
 * from run to run.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "player/water/FishInfo.h"
#include "player/water/WaterInfo.h"
#include "tests/player/water/WaterFixture.h"

using BrindleMark::Water::FishInfo;
using BrindleMark::Water::WaterInfo;

namespace {

class WaterInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SystemClock::SetOverride({2026, 5, 1, 9, 0, 0, 0});
        FishInfo::ResetRandom();
    }
    void TearDown() override {
        engine::SystemClock::ClearOverride();
        FishInfo::ResetRandom();
    }
    // How often each species came in `draws` draws (none counts as "").
    static std::map<std::string, int> Draw(WaterInfo& water, int draws, int hour, Season season, int level) {
        // Init adds up the weights that the draw relies on, so the list of fishes must be filled
        // before Draw is called.
        water.Init();
        std::map<std::string, int> seen;
        for (int i = 0; i < draws; ++i) {
            const auto fish = water.GetRandomFishInfo(hour, season, level);
            // A draw without a fish returns null and is counted under the empty name.
            ++seen[fish ? fish->name : ""];
        }
        return seen;
    }
};

TEST_F(WaterInfoTest, WeightsThreeAndOneComeThreeToOne) {
    WaterInfo water;
    water.fishes = {{watertest::Species("Perch"), 3}, {watertest::Species("Carp"), 1}};
    const auto seen = Draw(water, 4000, 12, Season::Summer, 0);
    EXPECT_EQ(water.sumOfProbabilities, 4);
    ASSERT_EQ(seen.count(""), 0u);
    // About 3000 to 1000 is expected from 4000 draws. at() throws if a species never came, so a
    // missing one cannot pass as a ratio.
    const double ratio = static_cast<double>(seen.at("Perch")) / seen.at("Carp");
    EXPECT_NEAR(ratio, 3, 0.3);
}

TEST_F(WaterInfoTest, ASpeciesOutsideItsHoursSeasonsOrLevelNeverComes) {
    const auto night = watertest::Species("Eel");
    night->startActiveTime = 22;  // wraps past midnight: matches no hour
    // No hour is both 22 or later and 3 or earlier, so the tested hours include both ends as well
    // as midnight written as 0 and as 24.
    night->endActiveTime = 3;
    const auto summer = watertest::Species("Pike");
    summer->seasonActiveness = SeasonMask::Summer;
    const auto expert = watertest::Species("Sturgeon", 3);
    const struct {
        std::shared_ptr<FishInfo> species;
        Season season;
        int level;
        std::vector<int> hours;
        bool comes;
    } cases[] = {
        {night, Season::Summer, 0, {0, 2, 3, 12, 22, 23, 24}, false},
        {summer, Season::Spring, 0, {12}, false},
        {summer, Season::Summer, 0, {12}, true},
        {expert, Season::Summer, 2, {12}, false},
        {expert, Season::Summer, 3, {12}, true},
    };
    for (const auto& c : cases) {
        for (int hour : c.hours) {
            WaterInfo water;
            // The species is alone in its water, so no other can be drawn in its place and 50
            // draws settle whether it comes.
            water.fishes = {{c.species, 1}};
            const auto seen = Draw(water, 50, hour, c.season, c.level);
            EXPECT_EQ(seen.count(c.species->name) != 0, c.comes) << c.species->name << " at " << hour;
        }
    }
}

TEST_F(WaterInfoTest, AWaterWithNoWeightOrNoListOrNotReadyGivesNothing) {
    WaterInfo zero;
    zero.fishes = {{watertest::Species("Perch"), 0}, {watertest::Species("Carp"), 0}};
    EXPECT_EQ(Draw(zero, 20, 12, Season::Summer, 5).at(""), 20);
    WaterInfo empty;
    EXPECT_EQ(Draw(empty, 20, 12, Season::Summer, 5).at(""), 20);
    WaterInfo unready;
    unready.fishes = {{watertest::Species("Perch"), 1}};
    // Setting the sum by hand does not stand in for Init: the water has a weight and an available
    // fish, yet gives nothing.
    unready.sumOfProbabilities = 1;
    EXPECT_EQ(unready.GetRandomFishInfo(12, Season::Summer, 5), nullptr);
}

TEST_F(WaterInfoTest, AnUnavailableDrawnSpeciesPassesToTheNextAvailableOne) {
    const auto summer = watertest::Species("Pike");
    summer->seasonActiveness = SeasonMask::Summer;
    WaterInfo water;
    // Pike holds 3 of the 4 weight but is out of season in winter. Its draws go to Carp, which
    // comes 200 times and not just the 50 or so its own weight would give.
    water.fishes = {{summer, 3}, {watertest::Species("Carp"), 1}};
    const auto seen = Draw(water, 200, 12, Season::Winter, 0);
    EXPECT_EQ(seen.at("Carp"), 200);
}

TEST_F(WaterInfoTest, APinnedClockRepeatsTheDraws) {
    WaterInfo water;
    water.fishes = {{watertest::Species("Perch"), 1}, {watertest::Species("Carp"), 1}};
    water.Init();
    std::vector<std::string> first, second;
    // Both species are always available and the weights are not zero, so the result can be
    // dereferenced without a null check.
    for (int i = 0; i < 30; ++i) first.push_back(water.GetRandomFishInfo(12, Season::Summer, 0)->name);
    // The clock still shows the same time, so the reset yields the same seed. Init is not
    // repeated, which leaves the generator as the one thing set back.
    FishInfo::ResetRandom();
    for (int i = 0; i < 30; ++i) second.push_back(water.GetRandomFishInfo(12, Season::Summer, 0)->name);
    EXPECT_EQ(first, second);
}

}  // namespace
