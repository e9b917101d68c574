#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "core/save/GenerateGUID.h"
#include "core/save/SaveLoadManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SystemClock.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "platform/storage/PersistentData.h"
#include "support/EngineFixture.h"
#include "world/time/SceneTimeManager.h"
#include "world/time/TimeManager.h"
#include "world/time/TimeTestSupport.h"

using namespace engine;
using timetest::At;
namespace fs = std::filesystem;

namespace {

constexpr const char* kClockId = "1b7e0c55-8d1f-4a8e-b0c1-5e6f7a8b9c0d";
constexpr const char* kSceneTimesId = "2c8f1d66-9e2a-4b9f-81d2-6f7a8b9c0d1e";
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();

// A record of another type with the same field.
struct OtherRecord {
    static constexpr std::string_view TypeName = "SomethingElse+SaveData";
    std::string timeString = "Spring\tMon\t2024\t1\t6\t0\t0";
    template <class V>
    void Visit(V& v) {
        v("timeString", timeString);
    }
};

class SceneTimeManagerTest : public testsupport::EngineTest {
protected:
    fs::path folder;
    TimeManager* clock = nullptr;
    SceneTimeManager* times = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        SystemClock::SetOverride({2024, 3, 1});
        folder = fs::temp_directory_path() / ("hollowmere-scenetime-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        PersistentData::SetFolder(folder);
        MakeManagers();
    }
    void TearDown() override {
        EngineTest::TearDown();
        SystemClock::ClearOverride();
        PersistentData::SetFolder({});
        fs::remove_all(folder);
    }

    template <class T>
    static T* MakeSaveable(const std::string& name, const std::string& id) {
        GameObject* o = GameObject::Create(name);
        o->SetActive(false);
        o->AddComponent<GenerateGUID>()->SetGUID(id);
        auto* component = o->AddComponent<T>();
        o->SetActive(true);
        return component;
    }
    void MakeManagers() {
        GameObject::Create("SaveLoadManager")->AddComponent<SaveLoadManager>();
        times = MakeSaveable<SceneTimeManager>("SceneTimeManager", kSceneTimesId);
        clock = MakeSaveable<TimeManager>("TimeManager", kClockId);
        Tick(1, 0);
    }
    void SetClock(const TimeInfo& moment) { clock->TimeInfo() = moment; }
    void PutRecord(const std::string& scene, const std::string& text) {
        SceneSave entry;
        entry.Strings().Set("SceneTimeManager", text);
        times->GetGameObjectSave()->sceneData.Set(scene, entry);
    }
};

}  // namespace

TEST(SceneTimeDifferenceTest, DaysAndMinutesCountFieldDifferences) {
    struct Case {
        const char* what;
        TimeInfo later, earlier;
        int32_t days, minutes;
    };
    const Case cases[] = {
        {"farm visit", At(Season::Spring, 5, 9, 0, 0), At(Season::Spring, 3, 18, 0, 0), 2, 2'340},
        {"over new year", At(Season::Spring, 2, 8, 0, 0, 2024), At(Season::Winter, 30, 8, 0, 0, 2023), 2, 2 * 1'440},
        {"midnight counts a day", At(Season::Spring, 4, 0, 0, 0), At(Season::Spring, 3, 23, 59, 0), 1, 1},
        {"seconds ignored", At(Season::Spring, 3, 10, 0, 59), At(Season::Spring, 3, 10, 0, 0), 0, 0},
        {"same moment", At(Season::Summer, 7, 12, 0, 0), At(Season::Summer, 7, 12, 0, 0), 0, 0},
        {"earlier later", At(Season::Spring, 3, 18, 0, 0), At(Season::Spring, 5, 9, 0, 0), -2, -2'340},
        {"two years exactly", At(Season::Spring, 1, 3, 7, 0, 2025), At(Season::Spring, 1, 0, 0, 0, 2023), 240,
         345'600 + 187},
        {"more than two years", At(Season::Spring, 1, 0, 0, 0, 2026), At(Season::Winter, 30, 23, 59, 0, 2023), 241,
         kMaxInt},
        {"damaged years saturate", At(Season::Spring, 1, 0, 0, 0, -2'000'000'000),
         At(Season::Spring, 1, 0, 0, 0, 2'000'000), std::numeric_limits<int32_t>::min(),
         std::numeric_limits<int32_t>::min()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SceneTimeManager::GetTimeDifferenceInDays(c.later, c.earlier), c.days) << c.what;
        EXPECT_EQ(SceneTimeManager::GetTimeDifferenceInMinutes(c.later, c.earlier), c.minutes) << c.what;
    }
}

TEST(SceneTimeDifferenceTest, YearsAndDaysBorrowAYearOnlyWhenTheDaysAreNegativeAndTheYearsPositive) {
    struct Case {
        TimeInfo later, earlier;
        std::pair<int32_t, int32_t> yearsAndDays;
    };
    const Case cases[] = {
        {At(Season::Spring, 5, 0, 0, 0, 2), At(Season::Summer, 10, 0, 0, 0, 1), {0, 85}},
        {At(Season::Autumn, 5, 0, 0, 0, 3), At(Season::Summer, 10, 0, 0, 0, 1), {2, 25}},
        {At(Season::Spring, 5, 0, 0, 0, 1), At(Season::Summer, 10, 0, 0, 0, 1), {0, -35}},
        {At(Season::Spring, 5, 0, 0, 0, 1), At(Season::Summer, 10, 0, 0, 0, 2), {-1, -35}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SceneTimeManager::GetTimeDifferenceYearsAndDays(c.later, c.earlier), c.yearsAndDays)
            << c.later.ToString() << " - " << c.earlier.ToString();
}

TEST_F(SceneTimeManagerTest, LeavingAndComingBackGivesTheTimeAway) {
    SetClock(At(Season::Spring, 3, 18, 0, 0, 2024));
    times->ISaveableStoreScene("Scene1_Farm");
    SetClock(At(Season::Spring, 5, 9, 0, 0, 2024));
    times->ISaveableRestoreScene("Scene1_Farm");
    EXPECT_EQ(times->DaysChangedSinceLastVisit(), 2);
    EXPECT_EQ(times->GetTimeSinceLastVisitInMinutes(), 2'340);
    EXPECT_EQ(times->LastSavedTimeInfo().ToString(), "Spring\tWed\t2024\t3\t18\t0\t0");
}

TEST_F(SceneTimeManagerTest, TheRecordIsTheWrappedTextFormUnderTheScenesName) {
    SetClock(At(Season::Summer, 4, 7, 8, 9, 2024));
    times->ISaveableStoreScene("Scene2_Town");
    const SceneSave* entry = times->GetGameObjectSave()->sceneData.Find("Scene2_Town");
    ASSERT_TRUE(entry && entry->stringDictionary);
    const std::string* text = entry->stringDictionary->Find("SceneTimeManager");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\"m_ObjectType\":\"SceneTimeManager+SaveData\""), std::string::npos);
    SceneTimeManager::SaveData data;
    ASSERT_TRUE(inv::UnwrapFromJson(*text, data));
    EXPECT_EQ(data.timeString, "Summer\tSat\t2024\t4\t7\t8\t9");

    SetClock(At(Season::Summer, 9, 0, 0, 0, 2024));
    times->ISaveableStoreScene("Scene2_Town");
    EXPECT_EQ(times->GetGameObjectSave()->sceneData.size(), 1u) << "storing again replaces the entry";
    EXPECT_EQ(times->GetSceneLastVisitTime("Scene2_Town", "SceneTimeManager").second.gameDay, 9);
}

TEST_F(SceneTimeManagerTest, AFirstVisitHasNothingToCatchUp) {
    SetClock(At(Season::Autumn, 20, 15, 30, 0, 2024));
    const auto [found, moment] = times->GetSceneLastVisitTime("Scene3_Forest", "SceneTimeManager");
    EXPECT_FALSE(found);
    EXPECT_EQ(moment.ToString(), clock->TimeInfo().ToString());
    times->ISaveableRestoreScene("Scene3_Forest");
    clock->TestAdvanceGameDay();
    EXPECT_EQ(times->DaysChangedSinceLastVisit(), 1) << "counted from the moment of entering";
    EXPECT_EQ(times->GetTimeSinceLastVisitInMinutes(), 1'440);
}

TEST_F(SceneTimeManagerTest, ADamagedRecordIsLoggedAndCountsAsNoRecord) {
    struct Case {
        const char* what;
        std::string text;
        const char* logged;
    };
    SceneTimeManager::SaveData badTime{"spring\tMon\t2024\t1\t6\t0\t0"};
    const Case cases[] = {
        {"not JSON", "{{{", "is not readable"},
        {"another record", inv::WrapToJson(OtherRecord{}), "is not readable"},
        {"no game time", inv::WrapToJson(badTime), "which is no game time"},
        {"empty", inv::WrapToJson(SceneTimeManager::SaveData{}), "which is no game time"},
    };
    SetClock(At(Season::Winter, 2, 10, 0, 0, 2024));
    for (const Case& c : cases) {
        PutRecord("Scene1_Farm", c.text);
        LogCapture log;
        times->ISaveableRestoreScene("Scene1_Farm");
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.what;
        EXPECT_FALSE(times->GetSceneLastVisitTime("Scene1_Farm", "SceneTimeManager").first) << c.what;
        EXPECT_EQ(times->DaysChangedSinceLastVisit(), 0) << c.what;
        EXPECT_EQ(times->GetTimeSinceLastVisitInMinutes(), 0) << c.what;
    }
}

TEST_F(SceneTimeManagerTest, BeforeAnyRestoreTheLastVisitIsNow) {
    SetClock(At(Season::Summer, 2, 11, 0, 0, 2024));
    EXPECT_EQ(times->LastSavedTimeInfo().ToString(), clock->TimeInfo().ToString());
    EXPECT_EQ(times->DaysChangedSinceLastVisit(), 0);
}

TEST_F(SceneTimeManagerTest, VisitTimesSurviveTheSaveFile) {
    SetClock(At(Season::Spring, 3, 18, 0, 0, 2024));
    times->ISaveableStoreScene("Scene1_Farm");
    SetClock(At(Season::Spring, 5, 9, 0, 0, 2024));
    const std::string active = SceneManager::GetActiveScene().name();
    SaveLoadManager::Instance()->SaveDataToFile(true, false);
    ASSERT_TRUE(SaveLoadManager::SaveFileExists());

    Engine::Reset();
    MakeManagers();
    LogCapture log;
    SaveLoadManager::Instance()->LoadDataFromFile();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    const auto farm = times->GetSceneLastVisitTime("Scene1_Farm", "SceneTimeManager");
    EXPECT_TRUE(farm.first);
    EXPECT_EQ(farm.second.ToString(), "Spring\tWed\t2024\t3\t18\t0\t0");
    const auto here = times->GetSceneLastVisitTime(active, "SceneTimeManager");
    EXPECT_TRUE(here.first) << "saving stores the active scene too";
    EXPECT_EQ(here.second.ToString(), "Spring\tFri\t2024\t5\t9\t0\t0");
    EXPECT_EQ(times->LastSavedTimeInfo().ToString(), here.second.ToString()) << "loading restores the active scene";
    times->ISaveableRestoreScene("Scene1_Farm");
    EXPECT_EQ(times->DaysChangedSinceLastVisit(), 2) << "the clock was loaded too";
}

TEST_F(SceneTimeManagerTest, AutosaveAfterArrivalOverwritesTheEntryButNotTheGapBeingCaughtUp) {
    const std::string active = SceneManager::GetActiveScene().name();
    SetClock(At(Season::Spring, 3, 18, 0, 0, 2024));
    times->ISaveableStoreScene(active);
    SetClock(At(Season::Spring, 6, 7, 0, 0, 2024));
    times->ISaveableRestoreScene(active);
    times->ISaveableSave();
    EXPECT_EQ(times->GetSceneLastVisitTime(active, "SceneTimeManager").second.gameDay, 6);
    EXPECT_EQ(times->DaysChangedSinceLastVisit(), 3);
}
