#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/RunSeed.h"

using namespace engine;

namespace {

class RunSeedTest : public ::testing::Test {
protected:
    void TearDown() override {
        unsetenv(std::string(RunSeed::kEnvironmentVariable).c_str());
        RunSeed::ClearOverride();
    }

    static std::vector<float> Draws(int count) {
        std::vector<float> draws;
        for (int i = 0; i < count; ++i) draws.push_back(Random::value());
        return draws;
    }
};

}  // namespace

TEST_F(RunSeedTest, OnePinnedSeedGivesEachSourceItsOwnSeedTheSameEveryTime) {
    RunSeed::SetOverride(2026);
    const auto ids = RunSeed::For("object ids");
    const auto weather = RunSeed::For("weather");
    ASSERT_TRUE(ids && weather);
    EXPECT_NE(*ids, *weather);
    RunSeed::SetOverride(2026);
    EXPECT_EQ(RunSeed::For("object ids"), ids);
    EXPECT_EQ(RunSeed::ForOrEntropy("object ids"), *ids);
    RunSeed::SetOverride(2027);
    EXPECT_NE(RunSeed::For("object ids"), ids);
}

TEST_F(RunSeedTest, UnpinnedSourcesGetNoSeedAndFreshEntropy) {
    EXPECT_FALSE(RunSeed::Pinned());
    EXPECT_FALSE(RunSeed::For("weather"));
    EXPECT_NE(RunSeed::ForOrEntropy("object ids"), RunSeed::ForOrEntropy("object ids"));
}

TEST_F(RunSeedTest, TheEnvironmentPinsTheSeedAndAnOverrideTakesPrecedence) {
    struct Case {
        const char* value;
        std::optional<uint64_t> pinned;
    };
    const Case cases[] = {{"42", 42}, {"0x2A", 42}, {"18446744073709551615", UINT64_MAX}, {"", std::nullopt}};
    for (const Case& c : cases) {
        setenv(std::string(RunSeed::kEnvironmentVariable).c_str(), c.value, 1);
        EXPECT_EQ(RunSeed::Pinned(), c.pinned) << c.value;
    }
    setenv(std::string(RunSeed::kEnvironmentVariable).c_str(), "42", 1);
    RunSeed::SetOverride(7);
    EXPECT_EQ(RunSeed::Pinned(), 7u);
    RunSeed::ClearOverride();
    EXPECT_EQ(RunSeed::Pinned(), 42u);
}

TEST_F(RunSeedTest, ASeedThatIsNoNumberIsLoggedAndPinsNothing) {
    LogCapture log;
    for (const char* value : {"tuesday", "-1", "12 34", "0x"}) {
        setenv(std::string(RunSeed::kEnvironmentVariable).c_str(), value, 1);
        EXPECT_FALSE(RunSeed::Pinned()) << value;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "HOLLOWMERE_SEED holds 'tuesday', which is no whole number"));
}

TEST_F(RunSeedTest, TheEngineStreamRepeatsFromOneSeedAndAnExplicitStartStillHolds) {
    RunSeed::SetOverride(99);
    const std::vector<float> first = Draws(8);
    RunSeed::SetOverride(99);
    EXPECT_EQ(Draws(8), first);
    RunSeed::SetOverride(100);
    EXPECT_NE(Draws(8), first);
    // A level's own start (its seed) is kept until the pin changes again.
    Random::InitState(5);
    const std::vector<float> level = Draws(4);
    Random::InitState(5);
    EXPECT_EQ(Draws(4), level);
}
