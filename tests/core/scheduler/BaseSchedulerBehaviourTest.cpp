#include <gtest/gtest.h>

#include <vector>

#include "core/scheduler/BaseSchedulerBehaviour.h"
#include "core/scheduler/MainSchedulerManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

using namespace BrindleMark::Scheduler;
using namespace engine;

namespace {

class Flicker : public BaseSchedulerBehaviour {
public:
    std::pair<int, int> GetFrequencyAndPhase() override { return {3, 7}; }
    void Run(float) override { frames.push_back(Time::frameCount()); }
    std::vector<int> frames;
};

class BaseSchedulerBehaviourTest : public testsupport::EngineTest {};

}  // namespace

TEST_F(BaseSchedulerBehaviourTest, TheStartStepRegistersTheRecordAndDestructionRemovesIt) {
    auto* manager = GameObject::Create("MainSchedulerManager")->AddComponent<MainSchedulerManager>();
    auto* flicker = GameObject::Create("lamp")->AddComponent<Flicker>();
    EXPECT_EQ(flicker->scheduler(), nullptr) << "nothing is registered before the first frame";
    Tick(20);
    EXPECT_EQ(flicker->frames, (std::vector<int>{10, 20}));
    ASSERT_NE(flicker->behaviorRecord(), nullptr);
    EXPECT_EQ(flicker->behaviorRecord()->frequency, 3);
    EXPECT_EQ(flicker->behaviorRecord()->phase, 7);
    EXPECT_EQ(flicker->scheduler(), manager);
    Destroy(&flicker->gameObject());
    Tick();
    EXPECT_TRUE(manager->registeredRecords().empty());
}

TEST_F(BaseSchedulerBehaviourTest, UnsubscribingTwiceOrBeforeSubscribingDoesNothing) {
    auto* manager = GameObject::Create("MainSchedulerManager")->AddComponent<MainSchedulerManager>();
    auto* flicker = GameObject::Create("lamp")->AddComponent<Flicker>();
    flicker->SchedulerUnsubscribe();
    Tick();
    flicker->SchedulerUnsubscribe();
    flicker->SchedulerUnsubscribe();
    EXPECT_TRUE(manager->registeredRecords().empty());
    Tick(20);
    EXPECT_TRUE(flicker->frames.empty());
}

TEST_F(BaseSchedulerBehaviourTest, WithoutAManagerTheStartStepLogsAndNothingBreaks) {
    LogCapture log;
    auto* flicker = GameObject::Create("lamp")->AddComponent<Flicker>();
    Tick(10);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no MainSchedulerManager"));
    Destroy(&flicker->gameObject());
    Tick();
}

TEST_F(BaseSchedulerBehaviourTest, ADestroyedManagerIsNotTouchedByALaterUnsubscribe) {
    GameObject* managerObject = GameObject::Create("MainSchedulerManager");
    managerObject->AddComponent<MainSchedulerManager>();
    auto* flicker = GameObject::Create("lamp")->AddComponent<Flicker>();
    Tick();
    Destroy(managerObject);
    Tick();
    EXPECT_EQ(flicker->scheduler(), nullptr);
    flicker->SchedulerUnsubscribe();
}
