#pragma once

#include <string>

#include "core/scheduler/MainSchedulerManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/input/InputMapper.h"
#include "support/EngineFixture.h"

namespace testsupport {

// A scene with the frame scheduler and whatever objects the test adds, on a desktop unless
// the test says otherwise, with the keyboard as the last controller.
class SchedulerTest : public EngineTest {
protected:
    void TearDown() override {
        engine::Application::SetMobilePlatform(false);
        EngineTest::TearDown();
    }

    void LoadWith(const std::string& objects) {
        engine::Content::RegisterScene(
            "Hints",
            R"({"objects": [{"name": "MainSchedulerManager", "components": [{"type": "MainSchedulerManager"}]}, )" +
                objects + "]}");
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("Hints")));
    }

    static void UseController(engine::ControllerType type) { engine::InputMapper::Get().SetLastActiveController(type); }

    // Steps until a frame on which records of that period ran has just ended.
    static void TickJustPastRun(int period) {
        Tick();
        while (engine::Time::frameCount() % period != 0) Tick();
    }

    static size_t RecordsOf(const BrindleMark::Scheduler::IScheduleBehaviour* behaviour) {
        size_t count = 0;
        for (const auto& record : BrindleMark::Scheduler::MainSchedulerManager::Instance()->registeredRecords())
            if (record->behaviour == behaviour) ++count;
        return count;
    }
};

}  // namespace testsupport
