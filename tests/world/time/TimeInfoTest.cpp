#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "world/time/TimeInfo.h"

namespace {

TimeInfo At(Season season, int day, int hour, int minute, int second, int year = 2023) {
    TimeInfo t;
    t.gameSeason = season;
    t.gameYear = year;
    t.gameDay = day;
    t.gameHour = hour;
    t.gameMinute = minute;
    t.gameSecond = second;
    t.gameDayOfWeek = t.GetDayOfWeek();
    return t;
}

// Records every time event with the moment it carried.
class TimeEventRecorder {
public:
    std::vector<std::string> events;
    std::vector<std::string> moments;
    std::vector<const TimeInfo*> records;

    TimeEventRecorder() {
        EventHandler::AdvanceGameYearEvent.Subscribe(this, &TimeEventRecorder::Year);
        EventHandler::AdvanceGameSeasonEvent.Subscribe(this, &TimeEventRecorder::Season);
        EventHandler::AdvanceGameDayEvent.Subscribe(this, &TimeEventRecorder::Day);
        EventHandler::AdvanceGameHourEvent.Subscribe(this, &TimeEventRecorder::Hour);
        EventHandler::OnEveningStarted.Subscribe(this, &TimeEventRecorder::Evening);
        EventHandler::AdvanceGameMinuteEvent.Subscribe(this, &TimeEventRecorder::Minute);
        EventHandler::AdvanceGame10MinuteEvent.Subscribe(this, &TimeEventRecorder::TenMinutes);
    }
    ~TimeEventRecorder() {
        EventHandler::AdvanceGameYearEvent.Unsubscribe(this, &TimeEventRecorder::Year);
        EventHandler::AdvanceGameSeasonEvent.Unsubscribe(this, &TimeEventRecorder::Season);
        EventHandler::AdvanceGameDayEvent.Unsubscribe(this, &TimeEventRecorder::Day);
        EventHandler::AdvanceGameHourEvent.Unsubscribe(this, &TimeEventRecorder::Hour);
        EventHandler::OnEveningStarted.Unsubscribe(this, &TimeEventRecorder::Evening);
        EventHandler::AdvanceGameMinuteEvent.Unsubscribe(this, &TimeEventRecorder::Minute);
        EventHandler::AdvanceGame10MinuteEvent.Unsubscribe(this, &TimeEventRecorder::TenMinutes);
    }

private:
    void Note(const char* name, const TimeInfo& t) {
        events.push_back(name);
        moments.push_back(t.ToString());
        records.push_back(&t);
    }
    void Year(const TimeInfo& t) { Note("year", t); }
    void Season(const TimeInfo& t) { Note("season", t); }
    void Day(const TimeInfo& t) { Note("day", t); }
    void Hour(const TimeInfo& t) { Note("hour", t); }
    void Evening() { events.push_back("evening"); }
    void Minute(const TimeInfo& t) { Note("minute", t); }
    void TenMinutes(const TimeInfo& t) { Note("10min", t); }
};

}  // namespace

TEST(TimeInfoTest, OneSecondRaisesExactlyTheEventsOfTheUnitsThatRolledOver) {
    struct Case {
        int hour, minute, second;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {6, 0, 0, {}},
        {5, 59, 59, {"hour", "minute", "10min"}},
        {6, 9, 59, {"minute", "10min"}},
        {6, 10, 59, {"minute"}},
        {19, 59, 59, {"hour", "evening", "minute", "10min"}},
    };
    for (const auto& c : cases) {
        TimeEventRecorder recorder;
        TimeInfo t = At(Season::Spring, 1, c.hour, c.minute, c.second);
        t.UpdateGameSecond();
        EXPECT_EQ(recorder.events, c.events) << c.hour << ":" << c.minute << ":" << c.second;
    }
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

TEST(TimeInfoTest, YearNineThousandNineHundredNinetyNineIsFollowedByYearOne) {
    TimeInfo t = At(Season::Winter, 30, 23, 59, 59, 9999);
    t.UpdateGameSecond();
    EXPECT_EQ(t.gameYear, 1);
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
        "Spring\tMon\t2023\t1\t6\t0",      // six pieces
        "spring\tMon\t2023\t1\t6\t0\t0",   // season case
        "Spring\tMon\t2023\tone\t6\t0\t0",  // not a number
        "Spring\tMon\t99999999999\t1\t6\t0\t0",
        "",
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
