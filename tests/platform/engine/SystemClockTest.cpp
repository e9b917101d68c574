#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/SystemClock.h"

using namespace engine;

namespace {

class SystemClockTest : public ::testing::Test {
protected:
    void TearDown() override {
        SystemClock::ClearOverride();
        unsetenv(std::string(SystemClock::kEnvironmentVariable).c_str());
    }
};

}  // namespace

TEST_F(SystemClockTest, TicksCountHundredNanosecondsFromTheFirstDayOfYearOne) {
    struct Case {
        LocalDateTime moment;
        int64_t ticks;
    };
    const Case cases[] = {
        {{1, 1, 1}, 0},
        {{1970, 1, 1}, 621'355'968'000'000'000},
        {{2024, 2, 29, 12, 34, 56}, 638'448'068'960'000'000},
        {{9999, 12, 31, 23, 59, 59, 9'999'999}, 3'155'378'975'999'999'999},
        {{2000, 3, 1, 0, 0, 0, 1}, 630'874'656'000'000'001},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SystemClock::ToTicks(c.moment), c.ticks) << c.moment.ToString();
        const auto back = SystemClock::FromTicks(c.ticks);
        ASSERT_TRUE(back) << c.ticks;
        EXPECT_EQ(*back, c.moment) << c.moment.ToString();
    }
    EXPECT_FALSE(SystemClock::FromTicks(-1));
    EXPECT_FALSE(SystemClock::FromTicks(3'155'378'976'000'000'000));
}

TEST_F(SystemClockTest, ParseReadsDatesWithOrWithoutTheTimeAndRejectsTheRest) {
    EXPECT_EQ(SystemClock::Parse("2031-07-04"), (LocalDateTime{2031, 7, 4}));
    EXPECT_EQ(SystemClock::Parse("2031-07-04T08:15"), (LocalDateTime{2031, 7, 4, 8, 15, 0}));
    EXPECT_EQ(SystemClock::Parse("2031-07-04 08:15:09"), (LocalDateTime{2031, 7, 4, 8, 15, 9}));
    for (const char* bad : {"", "2031", "2031-7-4", "2031-02-29", "2024-13-01", "2031-07-04T24:00", "2031-07-04T08",
                            "2031-07-04T08:15:09Z", "0000-01-01", "+031-07-04", "2031-07-04x"})
        EXPECT_FALSE(SystemClock::Parse(bad)) << bad;
}

TEST_F(SystemClockTest, AnOverridePinsTheClockUntilCleared) {
    ASSERT_TRUE(SystemClock::SetOverride({2019, 12, 31, 23, 59, 58}));
    EXPECT_TRUE(SystemClock::HasOverride());
    EXPECT_EQ(SystemClock::Now(), (LocalDateTime{2019, 12, 31, 23, 59, 58}));
    EXPECT_EQ(SystemClock::NowTicks(), SystemClock::ToTicks({2019, 12, 31, 23, 59, 58}));
    ASSERT_TRUE(SystemClock::SetOverrideTicks(621'355'968'000'000'123));
    EXPECT_EQ(SystemClock::Now(), (LocalDateTime{1970, 1, 1, 0, 0, 0, 123}));
    EXPECT_FALSE(SystemClock::SetOverride({2023, 2, 29})) << "no such day";
    EXPECT_FALSE(SystemClock::SetOverrideTicks(-5));
    EXPECT_EQ(SystemClock::Now().year, 1970) << "a refused pin changes nothing";
    SystemClock::ClearOverride();
    EXPECT_FALSE(SystemClock::HasOverride());
    EXPECT_TRUE(SystemClock::Now().IsValid());
    EXPECT_GE(SystemClock::Now().year, 2024);
}

TEST_F(SystemClockTest, TheEnvironmentPinsAWholeRunAndAnOverrideWinsOverIt) {
    setenv(std::string(SystemClock::kEnvironmentVariable).c_str(), "2042-03-09T10:20", 1);
    EXPECT_EQ(SystemClock::Now(), (LocalDateTime{2042, 3, 9, 10, 20, 0}));
    SystemClock::SetOverride({2021, 1, 1});
    EXPECT_EQ(SystemClock::Now().year, 2021);
    SystemClock::ClearOverride();
    EXPECT_EQ(SystemClock::Now().year, 2042);

    setenv(std::string(SystemClock::kEnvironmentVariable).c_str(), "next tuesday", 1);
    LogCapture log;
    EXPECT_TRUE(SystemClock::Now().IsValid());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "HOLLOWMERE_CLOCK holds 'next tuesday'"));
}
