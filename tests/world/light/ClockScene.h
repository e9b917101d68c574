#pragma once

#include <string>

#include "core/types/TimeInfo.h"
#include "platform/engine/Log.h"
#include "support/EngineFixture.h"
#include "world/time/TimeManager.h"

namespace lighttest {

// A running game clock (and the frame scheduler) for the light and season tests.
class ClockTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Content::RegisterScene("Clock", R"({"objects": [
            {"name": "MainSchedulerManager", "components": [{"type": "MainSchedulerManager"}]},
            {"name": "TimeManager", "components": [{"type": "GenerateGUID", "GUID": "c0ffee00-0000-4000-8000-0000000000cc"},
                                                   {"type": "TimeManager"}]}]})");
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("Clock")));
        clock = TimeManager::Instance();
        ASSERT_TRUE(clock);
    }

    void SetTime(int hour, int minute = 0, int second = 0) {
        TimeInfo& t = clock->TimeInfo();
        t.gameHour = hour;
        t.gameMinute = minute;
        t.gameSecond = second;
    }
    void SetSeason(Season season) { clock->TimeInfo().gameSeason = season; }
    // Holds the clock still, so a test's moment stays as set across frames.
    void HoldClock() { clock->StopTimeFromStoryScript(); }

    // Loads a scene of the given objects and makes it active.
    static bool LoadScene(const std::string& name, const std::string& objects) {
        engine::Content::RegisterScene(name, R"({"objects": [)" + objects + "]}");
        if (!TickUntilDone(engine::SceneManager::LoadSceneAsync(name))) return false;
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(name));
        return true;
    }

    TimeManager* clock = nullptr;
};

}  // namespace lighttest
