#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/save/GenerateGUID.h"
#include "core/save/SaveLoadManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/Time.h"
#include "platform/storage/PersistentData.h"
#include "support/DataFolder.h"
#include "support/EngineFixture.h"
#include "world/time/TimeManager.h"
#include "world/time/TimeTestSupport.h"

using namespace engine;
using timetest::At;
using timetest::TimeEventRecorder;
namespace fs = std::filesystem;

namespace {

constexpr const char* kClockId = "7d0c2f1e-4b5a-4c3d-9e8f-0a1b2c3d4e5f";

// Game seconds since the new-game moment, for moments within the first season.
long SecondsSinceStart(const TimeInfo& t) {
    return (t.gameDay - 1) * 86'400L + t.gameHour * 3'600L + t.gameMinute * 60L + t.gameSecond - 6 * 3'600L;
}

class TimeManagerTest : public testsupport::EngineTest {
protected:
    fs::path folder;

    void SetUp() override {
        EngineTest::SetUp();
        SystemClock::SetOverride({2024, 5, 17, 9, 30, 0});
        folder = testsupport::FreshDataFolder("clock");
    }
    void TearDown() override {
        EngineTest::TearDown();
        SystemClock::ClearOverride();
        Time::SetTimeScale(1);
        PersistentData::SetFolder({});
        fs::remove_all(folder);
    }

    static SaveLoadManager* MakeRegistry() {
        return GameObject::Create("SaveLoadManager")->AddComponent<SaveLoadManager>();
    }
    static TimeManager* MakeClock(const std::string& id = kClockId) {
        GameObject* o = GameObject::Create("TimeManager");
        o->SetActive(false);
        o->AddComponent<GenerateGUID>()->SetGUID(id);
        auto* clock = o->AddComponent<TimeManager>();
        o->SetActive(true);
        return clock;
    }
    static void SetMoment(TimeManager& clock, const TimeInfo& moment) { clock.TimeInfo() = moment; }

    // A save holding a clock record built by the test.
    static GameSave SaveWith(const SceneSave& scene, const std::string& id = kClockId) {
        auto record = std::make_shared<GameObjectSave>();
        record->sceneData.Set("PersistentScene", scene);
        GameSave save;
        save.gameObjectData.Set(id, record);
        return save;
    }
    static SceneSave FullRecord() {
        SceneSave scene;
        for (const auto& [key, value] : std::vector<std::pair<std::string, int>>{
                 {"Y", 2031}, {"D", 17}, {"H", 13}, {"M", 45}, {"S", 12}, {"SY", 2029}})
            scene.Ints().Set(key, value);
        scene.Strings().Set("DoW", "Wed");
        scene.Strings().Set("Se", "Autumn");
        return scene;
    }
};

}  // namespace

TEST_F(TimeManagerTest, ANewGameStartsAtSixOnTheFirstMondayOfSpringInTheDevicesYearWhenItIsPlausible) {
    struct Case {
        int deviceYear, startYear;
    };
    for (const Case c : {Case{2019, 2023}, Case{2020, 2020}, Case{2035, 2035}, Case{2049, 2049}, Case{2050, 2023}}) {
        Engine::Reset();
        ASSERT_TRUE(SystemClock::SetOverride({c.deviceYear, 12, 31, 23, 59, 59}));
        TimeManager* clock = MakeClock();
        EXPECT_EQ(clock->startYear(), c.startYear) << c.deviceYear;
        EXPECT_EQ(clock->TimeInfo().ToString(), "Spring\tMon\t" + std::to_string(c.startYear) + "\t1\t6\t0\t0");
        EXPECT_EQ(clock->TotalDayNumberSinceStart(), 1);
    }
}

TEST_F(TimeManagerTest, StartRaisesOneMinuteEventAndNoHourOrDayEvent) {
    TimeEventRecorder recorder;
    TimeManager* clock = MakeClock();
    Tick(1, 0);
    ASSERT_EQ(recorder.events, std::vector<std::string>{"minute"});
    EXPECT_EQ(recorder.records.front(), &clock->TimeInfo()) << "the event carries the live record";
    Tick(3, 0);
    EXPECT_EQ(recorder.events.size(), 1u);
}

TEST_F(TimeManagerTest, FloatAccumulationGivesTheGameSecondsOfSinglePrecision) {
    struct Case {
        double frameSeconds;
        int frames;
        long gameSeconds;
        float remainder;
    };
    // 0.02 s frames fall one second short of a day: the sum lands just below 0.012 in float.
    const Case cases[] = {
        {0.05, 1, 4, 0.002f},
        {0.012, 1, 1, 0.0f},
        {0.006, 2, 1, 0.0f},
        {1.0 / 60, 60, 83, 0.004f},
        {1.0 / 60, 62'208, 86'400, 0.000045f},
        {1.0 / 30, 31'104, 86'400, 0.0f},
        {0.02, 51'840, 86'399, 0.012f},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        TimeManager* clock = MakeClock();
        Tick(c.frames, c.frameSeconds);
        EXPECT_EQ(SecondsSinceStart(clock->TimeInfo()), c.gameSeconds) << c.frameSeconds << " x " << c.frames;
        EXPECT_NEAR(clock->gameTick(), c.remainder, 1e-6) << c.frameSeconds << " x " << c.frames;
    }
}

TEST_F(TimeManagerTest, AGameDayOfFramesAtSixtyHertzRollsTheDayWithItsEvents) {
    TimeEventRecorder recorder;
    TimeManager* clock = MakeClock();
    Tick(62'208, 1.0 / 60);
    EXPECT_EQ(clock->TimeInfo().ToString(), "Spring\tTue\t2024\t2\t6\t0\t0");
    EXPECT_EQ(recorder.Count("day"), 1u);
    EXPECT_EQ(recorder.Count("hour"), 24u);
    EXPECT_EQ(clock->TotalDayNumberSinceStart(), 2);
}

TEST_F(TimeManagerTest, EitherHoldStopsTheClockAndKeepsTheRemainder) {
    enum class Hold { Story, SceneSwitch, TimeScale };
    for (const Hold hold : {Hold::Story, Hold::SceneSwitch, Hold::TimeScale}) {
        Engine::Reset();
        TimeManager* clock = MakeClock();
        Tick(1, 0.05);  // 4 s, 0.002 left over
        const std::string before = clock->TimeInfo().ToString();
        const float remainder = clock->gameTick();
        switch (hold) {
            case Hold::Story:
                clock->StopTimeFromStoryScript();
                break;
            case Hold::SceneSwitch:
                EventHandler::CallBeforeSceneUnloadEvent();
                break;
            case Hold::TimeScale:
                Time::SetTimeScale(0);
                break;
        }
        Tick(100, 0.05);
        EXPECT_EQ(clock->TimeInfo().ToString(), before) << static_cast<int>(hold);
        EXPECT_EQ(clock->gameTick(), remainder) << static_cast<int>(hold);
        switch (hold) {
            case Hold::Story:
                clock->StartTimeFromStoryScript();
                break;
            case Hold::SceneSwitch:
                EventHandler::CallAfterSceneLoadEvent("Farm");
                break;
            case Hold::TimeScale:
                Time::SetTimeScale(1);
                break;
        }
        Tick(1, 0.010);  // 0.002 + 0.010 reaches a second only with the remainder kept
        EXPECT_EQ(SecondsSinceStart(clock->TimeInfo()), 5) << static_cast<int>(hold);
    }
}

TEST_F(TimeManagerTest, TheClockRunsDuringTheFadesAndStandsBetweenUnloadAndLoad) {
    TimeManager* clock = MakeClock();
    Tick(1, 0);
    const auto advance = [&] {
        const long before = SecondsSinceStart(clock->TimeInfo());
        Tick(1, 0.05);
        return SecondsSinceStart(clock->TimeInfo()) - before;
    };
    EventHandler::CallBeforeSceneUnloadFadeOutEvent();
    EXPECT_EQ(advance(), 4) << "fading out";
    EventHandler::CallBeforeSceneUnloadEvent();
    EXPECT_TRUE(clock->gameClockPaused());
    EXPECT_EQ(advance(), 0) << "between unload and load";
    EventHandler::CallAfterSceneLoadEvent("Farm");
    EXPECT_EQ(advance(), 4) << "restoring and fading in";
    EventHandler::CallAfterSceneLoadAndDataRestored();
    EventHandler::CallAfterSceneLoadFadeInEvent();
    EXPECT_EQ(advance(), 4) << "after the switch";
}

TEST_F(TimeManagerTest, AStoryHoldSurvivesASceneSwitchAndASwitchDoesNotLiftIt) {
    TimeManager* clock = MakeClock();
    Tick(1, 0);
    clock->StopTimeFromStoryScript();
    EventHandler::CallBeforeSceneUnloadEvent();
    EventHandler::CallAfterSceneLoadEvent("Farm");
    Tick(10, 0.12);
    EXPECT_EQ(SecondsSinceStart(clock->TimeInfo()), 0);
    EventHandler::CallBeforeSceneUnloadEvent();
    clock->StartTimeFromStoryScript();
    Tick(10, 0.12);
    EXPECT_EQ(SecondsSinceStart(clock->TimeInfo()), 0) << "the switch still holds it";
    EventHandler::CallAfterSceneLoadEvent("Farm");
    Tick(1, 0.05);
    EXPECT_EQ(SecondsSinceStart(clock->TimeInfo()), 4);
}

TEST_F(TimeManagerTest, SleepingFromTenAtNightReachesSixOnTheFortyEighthStep) {
    TimeManager* clock = MakeClock();
    Tick(1, 0);
    SetMoment(*clock, At(Season::Spring, 1, 22, 0, 0, 2024));
    TimeEventRecorder recorder;
    int steps = 0;
    while (steps < 100) {
        ++steps;
        if (!clock->AdvanceSleepTimeStepTillNextMorning()) break;
    }
    EXPECT_EQ(steps, 48);
    EXPECT_EQ(clock->TimeInfo().ToString(), "Spring\tTue\t2024\t2\t6\t0\t0");
    EXPECT_EQ(recorder.Coarse(), (std::vector<std::string>{"hour", "day", "hour", "hour", "hour", "hour", "hour",
                                                           "hour", "hour", "morning"}));
    EXPECT_EQ(recorder.Count("minute"), 8u * 60u);
}

TEST_F(TimeManagerTest, ASleepStepStopsAtTheFirstSecondOfSixOClock) {
    struct Case {
        TimeInfo start;
        bool more;
        std::string after;
    };
    const Case cases[] = {
        {At(Season::Spring, 1, 5, 50, 0), false, "Spring\tMon\t2023\t1\t6\t0\t0"},  // 600 s exactly
        {At(Season::Spring, 1, 5, 49, 59), true, "Spring\tMon\t2023\t1\t5\t59\t59"},
        {At(Season::Spring, 1, 6, 0, 30), false, "Spring\tMon\t2023\t1\t6\t0\t31"},  // any second of 06:00
    };
    TimeManager* clock = MakeClock();
    for (const Case& c : cases) {
        SetMoment(*clock, c.start);
        TimeEventRecorder recorder;
        EXPECT_EQ(clock->AdvanceSleepTimeStepTillNextMorning(), c.more) << c.start.ToString();
        EXPECT_EQ(clock->TimeInfo().ToString(), c.after);
        EXPECT_EQ(recorder.Count("morning"), c.more ? 0u : 1u);
    }
}

TEST_F(TimeManagerTest, DebugAdvancesIgnoreBothHoldsAndLeaveTheRemainder) {
    TimeManager* clock = MakeClock();
    Tick(1, 0.05);
    clock->StopTimeFromStoryScript();
    EventHandler::CallBeforeSceneUnloadEvent();
    clock->TestAdvanceTenMinutes();
    clock->AdvanceGameHour();
    EXPECT_EQ(clock->TimeInfo().ToString(), "Spring\tMon\t2024\t1\t7\t10\t4");
    clock->TestAdvanceGameWeek();
    clock->TestAdvanceGameDay();
    EXPECT_EQ(clock->TimeInfo().ToString(), "Spring\tTue\t2024\t9\t7\t10\t4");
    EXPECT_NEAR(clock->gameTick(), 0.002f, 1e-6);
}

TEST_F(TimeManagerTest, PropertiesReadTheLiveMoment) {
    TimeManager* clock = MakeClock();
    SetMoment(*clock, At(Season::Summer, 1, 13, 4, 5, 2024));
    EXPECT_EQ(clock->Day(), 1);
    EXPECT_EQ(clock->Year(), 2024);
    EXPECT_EQ(clock->Hour(), 13);
    EXPECT_EQ(clock->Season(), Season::Summer);
    EXPECT_EQ(clock->GetSeason(), Season::Summer);
    EXPECT_EQ(clock->GetGameTime(), std::chrono::seconds(13 * 3600 + 4 * 60 + 5));
    EXPECT_EQ(clock->TotalDayNumberSinceStart(), 31);
    SetMoment(*clock, At(Season::Spring, 1, 0, 0, 0, 2025));
    EXPECT_EQ(clock->TotalDayNumberSinceStart(), 121);
}

TEST_F(TimeManagerTest, TheRecordHoldsTheKeysInOrderAndLoadsBackWithOneMinuteEvent) {
    TimeManager* clock = MakeClock();
    SetMoment(*clock, At(Season::Winter, 12, 21, 7, 33, 2026));
    const auto record = clock->ISaveableSave();
    ASSERT_TRUE(record);
    const SceneSave* scene = record->sceneData.Find("PersistentScene");
    ASSERT_TRUE(scene && scene->intDictionary && scene->stringDictionary);
    EXPECT_EQ(scene->intDictionary->Keys(), (std::vector<std::string>{"Y", "D", "H", "M", "S", "SY"}));
    EXPECT_EQ(scene->stringDictionary->Keys(), (std::vector<std::string>{"DoW", "Se"}));
    EXPECT_EQ(*scene->intDictionary->Find("SY"), 2024);
    EXPECT_EQ(*scene->stringDictionary->Find("Se"), "Winter");
    EXPECT_EQ(record->sceneData.size(), 1u) << "saving again replaces the entry";

    GameSave save = SaveWith(*scene);
    Engine::Reset();
    SystemClock::SetOverride({2030, 1, 1});
    TimeManager* fresh = MakeClock();
    Tick(1, 0.005);
    TimeEventRecorder recorder;
    fresh->ISaveableLoad(save);
    EXPECT_EQ(fresh->TimeInfo().ToString(), "Winter\tThu\t2026\t12\t21\t7\t33");
    EXPECT_EQ(fresh->startYear(), 2024);
    EXPECT_EQ(fresh->gameTick(), 0.0f);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"minute"});
    EXPECT_EQ(recorder.records.front(), &fresh->TimeInfo());
}

TEST_F(TimeManagerTest, TheDateSurvivesTheSaveFile) {
    MakeRegistry();
    TimeManager* clock = MakeClock();
    Tick(1, 0);
    SetMoment(*clock, At(Season::Autumn, 3, 18, 20, 1, 2024));
    SaveLoadManager::Instance()->SaveDataToFile(true, false);
    ASSERT_TRUE(SaveLoadManager::SaveFileExists());

    Engine::Reset();
    SystemClock::SetOverride({2041, 6, 1});
    MakeRegistry();
    TimeManager* loaded = MakeClock();
    Tick(1, 0);
    TimeEventRecorder recorder;
    LogCapture log;
    SaveLoadManager::Instance()->LoadDataFromFile();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(loaded->TimeInfo().ToString(), "Autumn\tSun\t2024\t3\t18\t20\t1");
    EXPECT_EQ(loaded->startYear(), 2024);
    EXPECT_EQ(recorder.Coarse(), std::vector<std::string>{}) << "no day or hour event after a load";
    EXPECT_EQ(recorder.Count("minute"), 1u);
}

TEST_F(TimeManagerTest, ADamagedRecordIsLoggedAndSkippedAndTheNewGameDateStays) {
    struct Case {
        const char* what;
        std::function<void(SceneSave&)> damage;
        const char* logged;
    };
    const Case cases[] = {
        {"no day", [](SceneSave& s) { s.intDictionary->Remove("D"); }, "no \"D\""},
        {"hour 24", [](SceneSave& s) { s.intDictionary->Set("H", 24); }, "\"H\" is 24, not 0..23"},
        {"year 0", [](SceneSave& s) { s.intDictionary->Set("Y", 0); }, "\"Y\" is 0"},
        {"negative second", [](SceneSave& s) { s.intDictionary->Set("S", -1); }, "\"S\" is -1"},
        {"no season", [](SceneSave& s) { s.stringDictionary->Remove("Se"); }, "no \"Se\""},
        {"no number map", [](SceneSave& s) { s.intDictionary.reset(); }, "no number or text map"},
        {"no text map", [](SceneSave& s) { s.stringDictionary.reset(); }, "no number or text map"},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        TimeManager* clock = MakeClock();
        Tick(1, 0.005);
        SceneSave scene = FullRecord();
        c.damage(scene);
        TimeEventRecorder recorder;
        LogCapture log;
        clock->ISaveableLoad(SaveWith(scene));
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.what;
        EXPECT_EQ(clock->TimeInfo().ToString(), "Spring\tMon\t2024\t1\t6\t0\t0") << c.what;
        EXPECT_EQ(clock->startYear(), 2024) << c.what;
        EXPECT_NEAR(clock->gameTick(), 0.005f, 1e-6) << c.what;
        EXPECT_TRUE(recorder.events.empty()) << c.what;
    }
}

TEST_F(TimeManagerTest, ARecordWithoutItsEntryOrWithoutTheClockKeepsTheDate) {
    TimeManager* clock = MakeClock();
    GameSave elsewhere = SaveWith(FullRecord(), "another-id");
    clock->ISaveableLoad(elsewhere);
    EXPECT_EQ(clock->TimeInfo().ToString(), "Spring\tMon\t2024\t1\t6\t0\t0");

    GameSave noEntry;
    noEntry.gameObjectData.Set(kClockId, std::make_shared<GameObjectSave>());
    LogCapture log;
    clock->ISaveableLoad(noEntry);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no \"PersistentScene\" entry"));
    EXPECT_EQ(clock->TimeInfo().ToString(), "Spring\tMon\t2024\t1\t6\t0\t0");

    GameSave nullRecord;
    nullRecord.gameObjectData.Set(kClockId, nullptr);
    clock->ISaveableLoad(nullRecord);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "its record is empty"));
    EXPECT_EQ(clock->TimeInfo().ToString(), "Spring\tMon\t2024\t1\t6\t0\t0");
}

TEST_F(TimeManagerTest, ASeasonTextThatNamesNoSeasonLoadsAsSpring) {
    for (const char* text : {"Monsoon", "spring", "None", "Count", ""}) {
        TimeManager* clock = MakeClock();
        SceneSave scene = FullRecord();
        scene.Strings().Set("Se", text);
        LogCapture log;
        clock->ISaveableLoad(SaveWith(scene));
        EXPECT_EQ(clock->TimeInfo().ToString(), "Spring\tWed\t2031\t17\t13\t45\t12") << text;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "is no season")) << text;
        Engine::Reset();
    }
}

TEST_F(TimeManagerTest, TheClockRegistersOnceAndASecondClockStaysOutOfTheRegistry) {
    SaveLoadManager* registry = MakeRegistry();
    TimeManager* clock = MakeClock();
    TimeEventRecorder recorder;
    TimeManager* second = MakeClock("0f6b9a2e-1111-4c3d-9e8f-0a1b2c3d4e5f");
    Tick(1, 0);
    EXPECT_EQ(std::count(registry->iSaveableObjectList.begin(), registry->iSaveableObjectList.end(), clock), 1);
    EXPECT_EQ(std::count(registry->iSaveableObjectList.begin(), registry->iSaveableObjectList.end(), second), 0);
    EXPECT_EQ(TimeManager::Instance(), clock);
    EXPECT_EQ(recorder.Count("minute"), 1u);
    clock->gameObject().SetActive(false);
    EXPECT_EQ(std::count(registry->iSaveableObjectList.begin(), registry->iSaveableObjectList.end(), clock), 0);
}
