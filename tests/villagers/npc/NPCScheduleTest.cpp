/*
 * Checks which event of a villager's day is followed, by way of two different lookups. The minute
 * check runs when the clock's minute event is raised and takes an event due at exactly that
 * minute; the catch-up runs after a scene load and takes the latest event already due. A recorder
 * subscribed to the schedule notes which event starts a path, so the choice can be read without
 * waiting for the path. The schedule must have seen a scene load before it reacts to minutes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/villagers/npc/VillagerFixture.h"
#include "world/weather/WeatherManager.h"

namespace {

using namespace villagertest;

// A day of 0 means any day, and Weather::None any weather. The tag is how a case names the event
// it expects.
struct Entry {
    const char* tag;
    int hour, minute, priority, day;
    Weather weather;
};

// Minute raises the game's minute event, CatchUp calls the lookup that a scene load uses.
enum class Check { Minute, CatchUp };

struct ScheduleCase {
    const char* name;
    std::vector<Entry> entries;  // in the asset's order; destinations differ by tag
    Check check;
    int day, hour, minute;
    Weather today;
    // An empty optional means that no event may be followed.
    std::optional<std::string> followed;
};

void PrintTo(const ScheduleCase& c, std::ostream* os) {
    *os << c.name;
}

// Keeps addresses rather than copies, because the tags are looked up by address. It owns nothing,
// so the events must outlive it.
class Recorder {
public:
    void Started(const NPCScheduleEvent& event) { started.push_back(&event); }
    std::vector<const NPCScheduleEvent*> started;
};

const Entry kA{"A", 8, 0, 1, 0, Weather::None};
const Entry kB{"B", 8, 0, 2, 0, Weather::None};
const Entry kC{"C", 8, 0, 1, 5, Weather::None};
const Entry kD{"D", 8, 0, 2, 0, Weather::None};
const Entry kRain{"Rain", 8, 0, 1, 0, Weather::LightRain};
const Entry kLate{"Late", 9, 0, 1, 0, Weather::None};
const Entry kTwin1{"Twin1", 8, 0, 3, 0, Weather::None};
const Entry kTwin2{"Twin2", 8, 0, 3, 0, Weather::None};

class NPCScheduleTest : public VillagerTest, public ::testing::WithParamInterface<ScheduleCase> {
protected:
    void Start(const std::vector<Entry>& entries) {
        Build(SceneName::Scene2_Town, {1, 1});
        weather = engine::GameObject::Create("WeatherManager")->AddComponent<WeatherManager>();
        std::vector<ScheduleEventRef> events;
        for (size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            // The place in the list sets the destination: entry 0 goes to (3, 1), entry 1 to (4,
            // 1). A test can thus tell from the path's last cell which event was followed.
            const ScheduleEventRef event = MakeEvent(e.hour, e.minute, SceneName::Scene2_Town,
                                                     {static_cast<int>(i) + 3, 1}, e.priority, e.day, e.weather);
            tags[event.get()] = e.tag;
            events.push_back(event);
        }
        schedule->SetEvents(events);
        // Subscribed before the scene load, so that an event followed by the load's own catch-up
        // would be noticed by the check at the end. That check holds while no entry is due by
        // 06:00.
        schedule->OnNPCScheduleEventStartBuildingPath.Subscribe(&recorder, &Recorder::Started);
        SetClock(6, 0);
        LoadScene("Scene2_Town", /*restoreData*/ true);
        ASSERT_TRUE(schedule->Initialized());
        ASSERT_TRUE(recorder.started.empty()) << "nothing is due at 06:00";
    }
    void TearDown() override {
        // The recorder belongs to the fixture and dies with it, so the subscription has to end
        // first. The pointer is tested because a test may stop before Build has made the schedule.
        if (schedule) schedule->OnNPCScheduleEventStartBuildingPath.Unsubscribe(&recorder, &Recorder::Started);
        VillagerTest::TearDown();
    }

    TimeInfo At(int day, int hour, int minute) const {
        TimeInfo t;
        t.gameDay = day;
        t.gameHour = hour;
        t.gameMinute = minute;
        return t;
    }

    std::vector<std::string> Followed() {
        std::vector<std::string> out;
        // An event that was not tagged in Start comes out as an empty text instead of being
        // dropped, so it still counts in the comparisons.
        for (const NPCScheduleEvent* event : recorder.started) out.push_back(tags[event]);
        return out;
    }

    WeatherManager* weather = nullptr;
    Recorder recorder;
    std::map<const NPCScheduleEvent*, std::string> tags;
};

TEST_P(NPCScheduleTest, FollowsTheEventTheCheckChooses) {
    const ScheduleCase& c = GetParam();
    Start(c.entries);
    weather->currentWeather = c.today;
    // The case's time reaches the schedule through this argument; the clock itself stays at 06:00.
    // Both lookups must therefore use the time they are given.
    const TimeInfo t = At(c.day, c.hour, c.minute);
    if (c.check == Check::Minute) {
        EventHandler::CallAdvanceGameMinuteEvent(t);
    } else {
        schedule->FindClosestNPCScheduleEvent(t);
    }
    const std::vector<std::string> followed = Followed();
    if (!c.followed) {
        EXPECT_TRUE(followed.empty());
        return;
    }
    ASSERT_EQ(followed.size(), 1u);
    EXPECT_EQ(followed.front(), *c.followed);
}

// Both lookups see the same order, by time, priority and list position, but pick from opposite
// ends. With A at priority 1 and B at 2, both at 8:00, the minute check takes A and the catch-up
// B; equal twins likewise give the first and the last listed. Weather must match exactly: in heavy
// rain the light-rain event is passed over though it is listed before A. The catch-up includes an
// event due at this very minute, as the last case shows at 8:00.
INSTANTIATE_TEST_SUITE_P(
    Days, NPCScheduleTest,
    ::testing::Values(
        ScheduleCase{"SmallerPriorityAtItsMinute", {kB, kA}, Check::Minute, 1, 8, 0, Weather::Dry, "A"},
        ScheduleCase{"LargerPriorityInTheCatchUp", {kB, kA}, Check::CatchUp, 1, 8, 30, Weather::Dry, "B"},
        ScheduleCase{"DayFiveEventOnDayFive", {kC, kD}, Check::Minute, 5, 8, 0, Weather::Dry, "C"},
        ScheduleCase{"EveryDayEventOnDaySix", {kC, kD}, Check::Minute, 6, 8, 0, Weather::Dry, "D"},
        ScheduleCase{
            "DayFiveEventPassedOverInTheCatchUpOnDaySix", {kD, kC}, Check::CatchUp, 6, 8, 30, Weather::Dry, "D"},
        ScheduleCase{"RainOnlyPassedOverOnADryDay", {kRain}, Check::Minute, 1, 8, 0, Weather::Dry, std::nullopt},
        ScheduleCase{"RainOnlyPassedOverInTheCatchUp", {kRain}, Check::CatchUp, 1, 9, 0, Weather::Dry, std::nullopt},
        ScheduleCase{"RainOnlyFollowedInRain", {kRain}, Check::Minute, 1, 8, 0, Weather::LightRain, "Rain"},
        ScheduleCase{"RainOnlyNotFollowedInHeavyRain", {kRain, kA}, Check::Minute, 1, 8, 0, Weather::HeavyRain, "A"},
        ScheduleCase{"ASwitchBeforeTheFirstEventChangesNothing",
                     {kA, kLate},
                     Check::CatchUp,
                     1,
                     5,
                     0,
                     Weather::Dry,
                     std::nullopt},
        ScheduleCase{"TheMinuteCheckIgnoresPassedEvents", {kA}, Check::Minute, 1, 8, 1, Weather::Dry, std::nullopt},
        ScheduleCase{"TheCatchUpTakesTheLatestDue", {kA, kLate}, Check::CatchUp, 1, 10, 0, Weather::Dry, "Late"},
        ScheduleCase{
            "EqualTwinsFirstListedAtTheMinute", {kTwin1, kTwin2}, Check::Minute, 1, 8, 0, Weather::Dry, "Twin1"},
        ScheduleCase{
            "EqualTwinsLastListedInTheCatchUp", {kTwin1, kTwin2}, Check::CatchUp, 1, 8, 0, Weather::Dry, "Twin2"}),
    [](const ::testing::TestParamInfo<ScheduleCase>& info) { return std::string(info.param.name); });

TEST_F(NPCScheduleTest, AtTheMinuteThenAfterASwitchTheVillagerSetsOffForEach) {
    Start({kA, kB});
    SetClock(8, 0);
    // Setting the clock does not raise the minute event by itself here; the test raises it with
    // the clock's time.
    EventHandler::CallAdvanceGameMinuteEvent(clock->TimeInfo());
    BuildFrames();
    ASSERT_FALSE(Stack().empty());
    EXPECT_EQ(Stack().front().gridCoordinate, (engine::Vector2Int{3, 1})) << "A's cell";

    SetClock(8, 30);
    // The load runs the catch-up at 8:30, where both events are due, and the larger priority wins.
    // B replaces A although A's path was already built.
    LoadScene("Scene2_Town", /*restoreData*/ true);
    BuildFrames();
    EXPECT_EQ(Followed(), (std::vector<std::string>{"A", "B"}));
    ASSERT_NE(movement->NpcCurrentScheduleEvent(), nullptr);
    EXPECT_EQ(tags[movement->NpcCurrentScheduleEvent().get()], "B");
    EXPECT_EQ(Stack().front().gridCoordinate, (engine::Vector2Int{4, 1})) << "B's cell";
}

TEST_F(NPCScheduleTest, NothingHappensAtTheMinuteBeforeTheFirstLoad) {
    // Start is not used because it loads a scene, and the missing load is the point here. The
    // event is due at exactly the minute raised, so nothing but the missing load holds it back.
    Build(SceneName::Scene2_Town, {1, 1});
    schedule->SetEvents({MakeEvent(8, 0, SceneName::Scene2_Town, {3, 1})});
    schedule->OnNPCScheduleEventStartBuildingPath.Subscribe(&recorder, &Recorder::Started);
    TimeInfo t = At(1, 8, 0);
    EventHandler::CallAdvanceGameMinuteEvent(t);
    EXPECT_TRUE(recorder.started.empty());
    EXPECT_FALSE(path->IsBuilding());
}

TEST_F(NPCScheduleTest, TheCatchUpKeepsAnUnreachableEventAsTheTarget) {
    // Cell (4, 0) is open but shut in by the walls at (3, 0), (3, 1) and (4, 1).
    DrawScenes(Open(10, 10), {"...#.", "..###", "....."});
    Start({Entry{"Walled", 7, 0, 0, 0, Weather::None}});
    // Replaces the event from Start, whose destination would be (3, 1), with one that points to
    // the walled cell.
    schedule->SetEvents({MakeEvent(7, 0, SceneName::Scene2_Town, {4, 0})});
    SetClock(7, 30);
    LoadScene("Scene2_Town", /*restoreData*/ true);
    BuildFrames();
    EXPECT_TRUE(Stack().empty());
    // A failed BuildPath alone sets no target, so the target seen here comes from the catch-up
    // itself. The villager keeps its goal even though it has no steps towards it.
    ASSERT_NE(movement->NpcCurrentScheduleEvent(), nullptr);
    EXPECT_EQ(movement->npcTargetGridPosition, (engine::Vector3Int{4, 0, 0}));
}

}  // namespace
