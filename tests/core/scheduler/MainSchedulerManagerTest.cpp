#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/scheduler/MainSchedulerManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

using namespace BrindleMark::Scheduler;
using namespace engine;

namespace {

// Records the frames it ran on and the budget shares it was given.
class Probe : public IScheduleBehaviour {
public:
    void Run(float time) override {
        frames.push_back(Time::frameCount());
        shares.push_back(time);
        if (onRun) onRun();
    }
    std::vector<int> frames;
    std::vector<float> shares;
    std::function<void()> onRun;
};

class ProbeComponent : public Component, public IScheduleBehaviour {
public:
    void Run(float) override { ++runs; }
    int runs = 0;
};

class MainSchedulerManagerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = GameObject::Create("MainSchedulerManager")->AddComponent<MainSchedulerManager>();
    }
    ScheduleRecordPtr Add(int frequency, int phase, IScheduleBehaviour* behaviour) {
        auto record = std::make_shared<ScheduleBehaviorRecord>(frequency, phase, behaviour);
        manager->AddUpdatableBehavior(record);
        return record;
    }
    MainSchedulerManager* manager = nullptr;
};

}  // namespace

TEST_F(MainSchedulerManagerTest, ARecordRunsOnMultiplesOfFrequencyPlusPhase) {
    Probe a, b, c;
    Add(3, 7, &a);
    Add(4, 6, &b);
    Add(20, 47, &c);
    Tick(140);
    EXPECT_EQ(a.frames, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140}));
    EXPECT_EQ(a.frames, b.frames) << "the phase does not shift the frames";
    EXPECT_EQ(c.frames, (std::vector<int>{67, 134}));
}

TEST_F(MainSchedulerManagerTest, ARecordAddedTwiceRunsTwiceAndOneRemovalLeavesOne) {
    Probe p;
    auto record = Add(1, 1, &p);
    manager->AddUpdatableBehavior(record);
    Tick(2);
    EXPECT_EQ(p.frames, (std::vector<int>{2, 2}));
    manager->RemoveUpdatableBehavior(record);
    Tick(2);
    EXPECT_EQ(p.frames, (std::vector<int>{2, 2, 4}));
    manager->RemoveUpdatableBehavior(record);
    manager->RemoveUpdatableBehavior(record);
    Tick(2);
    EXPECT_EQ(p.frames.size(), 3u);
}

TEST_F(MainSchedulerManagerTest, DueRecordsAreCollectedBeforeAnyRuns) {
    Probe self, other, late;
    ScheduleRecordPtr selfRecord, otherRecord;
    self.onRun = [&] {
        manager->RemoveUpdatableBehavior(selfRecord);
        manager->RemoveUpdatableBehavior(otherRecord);
        Add(1, 1, &late);
    };
    selfRecord = Add(1, 1, &self);
    otherRecord = Add(1, 1, &other);
    Tick(2);
    EXPECT_EQ(self.frames, std::vector<int>{2});
    EXPECT_EQ(other.frames, std::vector<int>{2}) << "removed by another run in the same frame, it still runs";
    EXPECT_TRUE(late.frames.empty()) << "an addition counts from the next frame";
    Tick(2);
    EXPECT_EQ(self.frames.size(), 1u);
    EXPECT_EQ(other.frames.size(), 1u);
    EXPECT_EQ(late.frames, std::vector<int>{4});
}

TEST_F(MainSchedulerManagerTest, FiveDueRecordsShareTheBudgetInRegistrationOrder) {
    Probe probes[5];
    for (Probe& p : probes) Add(2, 3, &p);
    Tick(5);
    const float expected[] = {0.002f, 0.0025f, 0.01f / 3, 0.005f, 0.01f};
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(probes[i].shares.size(), 1u);
        EXPECT_FLOAT_EQ(probes[i].shares[0], expected[i]) << i;
    }
}

TEST_F(MainSchedulerManagerTest, AFailingRunEndsThatFramesPassOnly) {
    Probe failing, after;
    failing.onRun = [&] {
        if (Time::frameCount() == 2) throw std::runtime_error("broken behaviour");
    };
    Add(1, 1, &failing);
    Add(1, 1, &after);
    LogCapture log;
    Tick(4);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken behaviour"));
    EXPECT_EQ(failing.frames, (std::vector<int>{2, 4}));
    EXPECT_EQ(after.frames, std::vector<int>{4});
}

TEST_F(MainSchedulerManagerTest, ADestroyedBehaviourKeepsItsRecordButIsNotCalled) {
    auto* probe = GameObject::Create("probe")->AddComponent<ProbeComponent>();
    Ref<ProbeComponent> ref(probe);
    Add(1, 1, probe);
    Tick(2);
    EXPECT_EQ(probe->runs, 1);
    Destroy(&probe->gameObject());
    Tick(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(manager->registeredRecords().size(), 1u);
}

TEST_F(MainSchedulerManagerTest, ARecordWithoutAPositivePeriodIsLoggedAndNeverRuns) {
    Probe p;
    LogCapture log;
    Add(0, 0, &p);
    Add(3, -5, &p);
    Tick(10);
    EXPECT_TRUE(p.frames.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}
