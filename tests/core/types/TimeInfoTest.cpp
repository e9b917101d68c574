#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/types/TimeInfo.h"
#include "platform/engine/Random.h"
#include "platform/engine/RunSeed.h"
#include "world/time/TimeTestSupport.h"

using timetest::At;
using timetest::TimeEventRecorder;

TEST(TimeInfoTest, OneSecondRaisesExactlyTheEventsOfTheUnitsThatRolledOverInOrder) {
    struct Case {
        TimeInfo before;
        std::vector<std::string> events;
        std::string after;
    };
    const Case cases[] = {
        {At(Season::Spring, 1, 6, 0, 0), {}, "Spring\tMon\t2023\t1\t6\t0\t1"},
        {At(Season::Spring, 1, 6, 10, 58), {}, "Spring\tMon\t2023\t1\t6\t10\t59"},
        {At(Season::Spring, 1, 6, 10, 59), {"minute"}, "Spring\tMon\t2023\t1\t6\t11\t0"},
        {At(Season::Spring, 1, 6, 9, 59), {"minute", "10min"}, "Spring\tMon\t2023\t1\t6\t10\t0"},
        {At(Season::Spring, 1, 5, 59, 59), {"hour", "minute", "10min"}, "Spring\tMon\t2023\t1\t6\t0\t0"},
        {At(Season::Spring, 1, 19, 59, 59), {"hour", "evening", "minute", "10min"}, "Spring\tMon\t2023\t1\t20\t0\t0"},
        {At(Season::Spring, 1, 20, 59, 59), {"hour", "minute", "10min"}, "Spring\tMon\t2023\t1\t21\t0\t0"},
        {At(Season::Spring, 1, 23, 59, 59), {"day", "hour", "minute", "10min"}, "Spring\tTue\t2023\t2\t0\t0\t0"},
        {At(Season::Summer, 29, 23, 59, 59), {"day", "hour", "minute", "10min"}, "Summer\tThu\t2023\t30\t0\t0\t0"},
        {At(Season::Spring, 30, 23, 59, 59),
         {"season", "day", "hour", "minute", "10min"},
         "Summer\tWed\t2023\t1\t0\t0\t0"},
        {At(Season::Autumn, 30, 23, 59, 59),
         {"season", "day", "hour", "minute", "10min"},
         "Winter\tSun\t2023\t1\t0\t0\t0"},
        {At(Season::Winter, 30, 23, 59, 59),
         {"year", "season", "day", "hour", "minute", "10min"},
         "Spring\tMon\t2024\t1\t0\t0\t0"},
        {At(Season::Winter, 30, 23, 59, 59, 9999),
         {"year", "season", "day", "hour", "minute", "10min"},
         "Spring\tMon\t1\t1\t0\t0\t0"},
    };
    for (const auto& c : cases) {
        TimeEventRecorder recorder;
        TimeInfo t = c.before;
        t.UpdateGameSecond();
        EXPECT_EQ(recorder.events, c.events) << c.before.ToString();
        EXPECT_EQ(t.ToString(), c.after) << c.before.ToString();
    }
}

TEST(TimeInfoTest, EveryEventSeesTheNewNumbersButOnlyTheDayEventTheNewDayName) {
    TimeEventRecorder recorder;
    TimeInfo t = At(Season::Spring, 30, 23, 59, 59);
    ASSERT_EQ(*t.gameDayOfWeek, "Tue");
    t.UpdateGameSecond();
    const std::vector<std::string> expected = {
        "Summer\tTue\t2023\t1\t0\t0\t0",  // season
        "Summer\tWed\t2023\t1\t0\t0\t0",  // day
        "Summer\tWed\t2023\t1\t0\t0\t0",  // hour
        "Summer\tWed\t2023\t1\t0\t0\t0",  // minute
        "Summer\tWed\t2023\t1\t0\t0\t0",  // ten minutes
    };
    EXPECT_EQ(recorder.moments, expected);
}

TEST(TimeInfoTest, ADayOfSecondsRaisesEachEventAsOftenAsItsUnitRolls) {
    TimeEventRecorder recorder;
    TimeInfo t = At(Season::Spring, 1, 6, 0, 0);
    for (int i = 0; i < 86'400; ++i) t.UpdateGameSecond();
    EXPECT_EQ(t.ToString(), "Spring\tTue\t2023\t2\t6\t0\t0");
    EXPECT_EQ(recorder.Count("minute"), 1440u);
    EXPECT_EQ(recorder.Count("10min"), 144u);
    EXPECT_EQ(recorder.Count("hour"), 24u);
    EXPECT_EQ(recorder.Count("evening"), 1u);
    EXPECT_EQ(recorder.Count("day"), 1u);
    EXPECT_EQ(recorder.Count("season"), 0u);
}

TEST(TimeInfoTest, TheLastSecondOfTheYearRollsEverythingAndPassesTheLiveRecord) {
    TimeEventRecorder recorder;
    TimeInfo t = At(Season::Winter, 30, 23, 59, 59, 2024);
    EXPECT_EQ(*t.gameDayOfWeek, "Mon");
    t.UpdateGameSecond();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"year", "season", "day", "hour", "minute", "10min"}));
    for (const TimeInfo* r : recorder.records) EXPECT_EQ(r, &t);
    EXPECT_EQ(recorder.moments.front(), "Spring\tMon\t2025\t1\t0\t0\t0") << "day name lags in the year event";
    EXPECT_EQ(t.ToString(), "Spring\tMon\t2025\t1\t0\t0\t0");
}

TEST(TimeInfoTest, DayNamesFollowDayAndSeason) {
    EXPECT_EQ(At(Season::Spring, 1, 0, 0, 0).GetDayOfWeek(), "Mon");
    EXPECT_EQ(At(Season::Summer, 1, 0, 0, 0).GetDayOfWeek(), "Wed");
    EXPECT_EQ(At(Season::Autumn, 1, 0, 0, 0).GetDayOfWeek(), "Fri");
    EXPECT_EQ(At(Season::Winter, 1, 0, 0, 0).GetDayOfWeek(), "Sun");
    EXPECT_EQ(At(Season::Spring, -1, 0, 0, 0).GetDayOfWeek(), "") << "out-of-range days have no name";
}

TEST(TimeInfoTest, TextFormRoundTripsAndAFreshRecordHasAnEmptyDayPiece) {
    TimeInfo fresh;
    EXPECT_EQ(fresh.ToString(), "Spring\t\t0\t0\t0\t0\t0");
    TimeInfo parsed = TimeInfo::Parse(fresh.ToString());
    ASSERT_TRUE(parsed.gameDayOfWeek.has_value());
    EXPECT_EQ(*parsed.gameDayOfWeek, "");
    const TimeInfo t = At(Season::Autumn, 17, 13, 5, 42, 2031);
    const TimeInfo back = TimeInfo::Parse(t.ToString() + "\textra");
    EXPECT_EQ(back.ToString(), t.ToString());
}

TEST(TimeInfoTest, ParseRejectsMalformedTexts) {
    const char* bad[] = {
        "Spring\tMon\t2023\t1\t6\t0",       // six pieces
        "spring\tMon\t2023\t1\t6\t0\t0",    // season case
        "Spring\tMon\t2023\tone\t6\t0\t0",  // not a number
        "Spring\tMon\t99999999999\t1\t6\t0\t0", "",
    };
    for (const char* text : bad) {
        EXPECT_FALSE(TimeInfo::TryParse(text).has_value()) << text;
        EXPECT_THROW(TimeInfo::Parse(text), std::invalid_argument) << text;
    }
}

TEST(TimeInfoTest, FastForwardAndRewindCarryAcrossSeasonsAndYears) {
    TimeInfo a = At(Season::Autumn, 20, 8, 0, 0);
    a.FastforwardDays(45);
    EXPECT_EQ(a.gameSeason, Season::Spring);
    EXPECT_EQ(a.gameDay, 5);
    EXPECT_EQ(a.gameYear, 2024);

    TimeInfo b = At(Season::Spring, 30, 23, 30, 15);
    b.FastforwardMinutes(1500);
    EXPECT_EQ(b.ToString(), "Summer\tTue\t2023\t2\t0\t30\t15") << "day name and seconds stay";

    TimeInfo c = At(Season::Summer, 10, 8, 0, 0);
    c.RewindDays(40);
    EXPECT_EQ(c.gameSeason, Season::Winter);
    EXPECT_EQ(c.gameDay, 30);
    EXPECT_EQ(c.gameYear, 2022);

    TimeInfo d = At(Season::Summer, 1, 5, 0, 0);
    d.RewindHours(30);
    EXPECT_EQ(d.gameSeason, Season::Spring);
    EXPECT_EQ(d.gameDay, 29);
    EXPECT_EQ(d.gameHour, 23);

    TimeInfo e = At(Season::Winter, 30, 22, 0, 0);
    e.FastforwardHours(3);
    EXPECT_EQ(e.gameSeason, Season::Spring);
    EXPECT_EQ(e.gameDay, 1);
    EXPECT_EQ(e.gameHour, 1);
    EXPECT_EQ(e.gameYear, 2024);
}

TEST(TimeInfoTest, OrderingComparesFromYearDownAndIgnoresTheDayName) {
    const TimeInfo laterYear = At(Season::Spring, 1, 0, 0, 0, 2024);
    const TimeInfo earlierYear = At(Season::Winter, 30, 23, 59, 59, 2023);
    EXPECT_TRUE(laterYear > earlierYear);
    EXPECT_TRUE(earlierYear < laterYear);
    TimeInfo a = At(Season::Summer, 3, 4, 5, 6);
    TimeInfo b = a.Clone();
    b.gameDayOfWeek = "Sat";
    EXPECT_FALSE(a > b);
    EXPECT_FALSE(a < b);
}

TEST(TimeInfoTest, SeasonMaskHoldsOnlyItsSeasons) {
    const auto mask = static_cast<SeasonMask>(9);
    EXPECT_TRUE(SeasonCastUtility::SeasonMaskHasSeason(mask, Season::Winter));
    EXPECT_TRUE(SeasonCastUtility::SeasonMaskHasSeason(mask, Season::Spring));
    EXPECT_FALSE(SeasonCastUtility::SeasonMaskHasSeason(mask, Season::Summer));
    EXPECT_FALSE(SeasonCastUtility::SeasonMaskHasSeason(mask, Season::None));
}

namespace {

// The number the engine's random gives just after midnight, when the stream before it had drawn
// `draws` numbers since it was set to a known start.
float FirstDrawOfTheDayAfter(TimeInfo before, int draws) {
    engine::Random::InitState(7);
    for (int i = 0; i < draws; ++i) engine::Random::value();
    before.UpdateGameSecond();
    return engine::Random::value();
}

}  // namespace

TEST(TimeInfoTest, UnderAPinnedSeedEachDayDrawsFromItsOwnStartWhateverDrewBefore) {
    engine::RunSeed::SetOverride(55);
    const TimeInfo evening = At(Season::Spring, 3, 23, 59, 59);
    const float first = FirstDrawOfTheDayAfter(evening, 0);
    for (int draws : {1, 5, 1000}) EXPECT_EQ(FirstDrawOfTheDayAfter(evening, draws), first) << draws << " draws";
    EXPECT_NE(FirstDrawOfTheDayAfter(At(Season::Spring, 4, 23, 59, 59), 0), first) << "the next day has its own";
    EXPECT_NE(FirstDrawOfTheDayAfter(At(Season::Spring, 3, 23, 59, 58), 0), first) << "no new day, no new start";
    engine::RunSeed::ClearOverride();
    EXPECT_NE(FirstDrawOfTheDayAfter(evening, 1), FirstDrawOfTheDayAfter(evening, 0))
        << "unpinned, the stream runs on through midnight";
}
