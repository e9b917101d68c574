/*
 * Checks a single schedule event, the order events are sorted in, and the loading of event lists
 * from JSON assets. The first tests work on plain values: the time as one number, the text form,
 * and what makes two events the same. The sort tests fix the order by time, then priority, then
 * place in the list. The loading tests register JSON text as a resource, load it by name and look
 * at both the events kept and the errors logged, with the list cache emptied around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "tests/support/EngineFixture.h"
#include "villagers/npc/NPCScheduleEvent.h"
#include "villagers/npc/NPCScheduleEventSort.h"
#include "villagers/npc/SO_NPCScheduleEventList.h"

namespace {

using BrindleMark::NPC::NPCScheduleEvent;
using BrindleMark::NPC::NPCScheduleEventSort;
using BrindleMark::NPC::ScheduleEventRef;
using BrindleMark::NPC::SO_NPCScheduleEventList;

// Varies the three values that matter for sorting and fixes the others, so two events made here
// with the same arguments differ in nothing but identity.
NPCScheduleEvent At(int hour, int minute, int priority) {
    return NPCScheduleEvent(hour, minute, priority, 0, Weather::None, Season::None, SceneName::Scene2_Town, {3, 4},
                            nullptr, Direction::Down);
}

TEST(NPCScheduleEventTest, TimeAndTextForm) {
    const NPCScheduleEvent event(8, 30, 2, 5, Weather::LightRain, Season::Summer, SceneName::Scene2_Town, {1, 2},
                                 nullptr, Direction::Left);
    // The time is hour * 100 + minute, so 8:30 gives 830. These numbers order correctly but do not
    // subtract to minutes: 900 - 859 is 41, though the times are one minute apart.
    EXPECT_EQ(event.Time(), 830);
    EXPECT_EQ(event.ToString(), "Time: 830, Priority: 2, Day: 5 Weather: LightRain, Season: Summer");
    EXPECT_EQ(NPCScheduleEvent().ToString(), "Time: 0, Priority: 0, Day: 0 Weather: None, Season: None");
}

TEST(NPCScheduleEventTest, SameAsComparesEverythingButPriorityAndClipsByIdentity) {
    const auto clip = std::make_shared<const engine::AnimationClip>("Villagers/Sweep", 1.0f, true,
                                                                    std::vector<engine::AnimationEvent>{});
    // Has the same name, length, loop flag and events as the first clip but is a separate object,
    // which is what the identity check at the end needs.
    const auto twin = std::make_shared<const engine::AnimationClip>("Villagers/Sweep", 1.0f, true,
                                                                    std::vector<engine::AnimationEvent>{});
    NPCScheduleEvent a = At(8, 0, 1);
    // The clip is set before the copies are made, so that the "no clip" row below is a real
    // change.
    a.animationAtDestination = clip;
    NPCScheduleEvent b = a;
    b.priority = 7;
    EXPECT_TRUE(a.SameAs(&b)) << "the priority is not compared";
    EXPECT_TRUE(a.SameAs(&a));
    EXPECT_FALSE(a.SameAs(nullptr));

    // One row per compared field. The lambdas capture nothing, so they convert to plain function
    // pointers and the table needs no std::function.
    struct Change {
        const char* what;
        void (*apply)(NPCScheduleEvent&);
    };
    // Each new value must differ from what At(8, 0, 1) sets, for instance x from 3 to 9 and facing
    // from Down to Up. A row that repeats the base value would fail, as the events would still be
    // the same.
    const Change changes[] = {
        {"hour", [](NPCScheduleEvent& e) { e.hour = 9; }},
        {"minute", [](NPCScheduleEvent& e) { e.minute = 1; }},
        {"day", [](NPCScheduleEvent& e) { e.day = 3; }},
        {"weather", [](NPCScheduleEvent& e) { e.weather = Weather::Dry; }},
        {"season", [](NPCScheduleEvent& e) { e.season = Season::Winter; }},
        {"scene", [](NPCScheduleEvent& e) { e.toSceneName = SceneName::Scene1_Farm; }},
        {"x", [](NPCScheduleEvent& e) { e.toGridCoordinate.x = 9; }},
        {"y", [](NPCScheduleEvent& e) { e.toGridCoordinate.y = 9; }},
        {"facing", [](NPCScheduleEvent& e) { e.npcFacingDirectionAtDestination = Direction::Up; }},
        {"no clip", [](NPCScheduleEvent& e) { e.animationAtDestination = nullptr; }},
    };
    for (const Change& change : changes) {
        // A fresh copy for each row keeps the changes apart; on a shared copy the first difference
        // would hide a later field that is not compared.
        NPCScheduleEvent c = a;
        change.apply(c);
        EXPECT_FALSE(a.SameAs(&c)) << change.what;
    }
    NPCScheduleEvent other = a;
    other.animationAtDestination = twin;
    EXPECT_FALSE(a.SameAs(&other)) << "a clip of the same name is another clip";
}

TEST(NPCScheduleEventTest, SortNeverAnswersEqualAndKeepsTiesInListOrder) {
    EXPECT_EQ(NPCScheduleEventSort::Compare(At(8, 0, 1), At(8, 0, 2)), -1);
    EXPECT_EQ(NPCScheduleEventSort::Compare(At(8, 0, 2), At(8, 0, 1)), 1);
    // Equal events answer 1, so neither counts as coming before the other. Answering -1 here would
    // put each before the other, which breaks the strict ordering that the standard sorts demand.
    EXPECT_EQ(NPCScheduleEventSort::Compare(At(8, 0, 1), At(8, 0, 1)), 1);
    // Time outranks priority: 900 is later than 859 although its priority is the smaller one. The
    // next line shows the same the other way round, with priority 9 at 7:00 ahead of priority 0 at
    // 8:00.
    EXPECT_EQ(NPCScheduleEventSort::Compare(At(9, 0, 0), At(8, 59, 5)), 1);
    EXPECT_EQ(NPCScheduleEventSort::Compare(At(7, 0, 9), At(8, 0, 0)), -1);

    std::vector<ScheduleEventRef> events = {
        std::make_shared<NPCScheduleEvent>(At(9, 0, 0)), std::make_shared<NPCScheduleEvent>(At(8, 0, 2)),
        std::make_shared<NPCScheduleEvent>(At(8, 0, 1)), std::make_shared<NPCScheduleEvent>(At(8, 0, 1))};
    // The two tied events hold equal values, so they can be told apart by pointer alone. The
    // pointers are kept before the sort moves them.
    const ScheduleEventRef firstTie = events[2];
    const ScheduleEventRef secondTie = events[3];
    // The stable sort is what keeps ties in list order; std::sort gives no such promise. The four
    // events end as the two ties, then priority 2 at 8:00, then 9:00.
    std::stable_sort(events.begin(), events.end(), NPCScheduleEventSort{});
    EXPECT_EQ(events[0], firstTie);
    EXPECT_EQ(events[1], secondTie);
    EXPECT_EQ(events[2]->priority, 2);
    EXPECT_EQ(events[3]->hour, 9);
}

class ScheduleListTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Loaded lists are cached by name and shared, so without clearing, a test could be handed
        // a list that an earlier one loaded under the same name.
        SO_NPCScheduleEventList::ClearCache();
    }
    void TearDown() override {
        SO_NPCScheduleEventList::ClearCache();
        EngineTest::TearDown();
    }
};

TEST_F(ScheduleListTest, ReadsEventsAndLeavesOutTheBrokenOnesWithALog) {
    // Load takes the bare name and reads it below Data/Schedules/. Of the five entries the first
    // and the last are kept; the three between fail on an unknown scene, an hour outside the day
    // and an unknown weather. One bad entry does not cost the list the others.
    engine::Content::RegisterResource("Data/Schedules/Mila", R"({"npcScheduleEventList": [
        {"hour": 8, "minute": 30, "priority": 1, "day": 5, "weather": "LightRain", "season": "Spring",
         "toSceneName": "Scene2_Town", "toGridCoordinate": [12, 7], "npcFacingDirectionAtDestination": "Left"},
        {"hour": 9, "toSceneName": "Nowhere", "toGridCoordinate": [1, 1]},
        {"hour": 25, "toSceneName": "Scene2_Town"},
        {"hour": 10, "weather": "Sunny", "toSceneName": "Scene2_Town"},
        {"hour": 18, "toSceneName": "Scene1_Farm", "toGridCoordinate": [2, 3]}]})");
    engine::LogCapture log;
    const auto list = SO_NPCScheduleEventList::Load("Mila");
    ASSERT_NE(list, nullptr);
    // An ASSERT, because the two elements are read by index right after.
    ASSERT_EQ(list->NpcScheduleEventList().size(), 2u);
    const NPCScheduleEvent& first = *list->NpcScheduleEventList()[0];
    EXPECT_EQ(first.Time(), 830);
    EXPECT_EQ(first.day, 5);
    EXPECT_EQ(first.weather, Weather::LightRain);
    EXPECT_EQ(first.season, Season::Spring);
    EXPECT_EQ(first.toGridCoordinate, (GridCoordinate{12, 7}));
    EXPECT_EQ(first.npcFacingDirectionAtDestination, Direction::Left);
    // This is the fifth entry, at 18:00, moved up to index 1 as the broken ones leave no gap. It
    // also leaves out minute, priority, day and season, so a scene and an hour are fields that
    // such an entry still gives.
    const NPCScheduleEvent& second = *list->NpcScheduleEventList()[1];
    EXPECT_EQ(second.weather, Weather::None) << "no weather given is any weather";
    EXPECT_EQ(second.season, Season::None);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Nowhere"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sunny"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "25"));
    EXPECT_EQ(SO_NPCScheduleEventList::Load("Mila"), list) << "loaded once and shared";
}

TEST_F(ScheduleListTest, MissingOrBrokenAssetsAreNoneWithALog) {
    // The array is cut off, so the text is not valid JSON. Both failures give null rather than an
    // empty list, and callers have to tell the two apart.
    engine::Content::RegisterResource("Data/Schedules/Broken", "[1, 2");
    engine::LogCapture log;
    EXPECT_EQ(SO_NPCScheduleEventList::Load("Absent"), nullptr);
    EXPECT_EQ(SO_NPCScheduleEventList::Load("Broken"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Absent"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Data/Schedules/Broken"));
}

}  // namespace
