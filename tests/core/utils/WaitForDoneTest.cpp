#include <gtest/gtest.h>

#include "core/utils/WaitForDone.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

using BrindleMark::Utils::WaitForDone;
using namespace engine;

namespace {

class Waiter : public Component {
public:
    Routine WaitThenMark(float timeout) {
        co_await WaitForDone(timeout, [this] { return ready; });
        doneAtFrame = Time::frameCount();
    }
    bool ready = false;
    int doneAtFrame = -1;
};

class WaitForDoneTest : public testsupport::EngineTest {
protected:
    Waiter* waiter = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        waiter = GameObject::Create("waiter")->AddComponent<Waiter>();
    }
};

}  // namespace

TEST_F(WaitForDoneTest, TheWaitEndsWhenTheConditionHolds) {
    waiter->StartRoutine(waiter->WaitThenMark(100));
    Tick(3);
    EXPECT_EQ(waiter->doneAtFrame, -1);
    waiter->ready = true;
    Tick();
    EXPECT_EQ(waiter->doneAtFrame, 4);
}

TEST_F(WaitForDoneTest, ANeverHoldingConditionEndsAfterTheTimeoutOfGameTime) {
    waiter->StartRoutine(waiter->WaitThenMark(0.1f));
    Tick(4, 0.02);
    EXPECT_EQ(waiter->doneAtFrame, -1);
    Tick(2, 0.02);
    EXPECT_EQ(waiter->doneAtFrame, 5);
}

TEST_F(WaitForDoneTest, WithGameTimePausedTheTimeoutNeverRunsOut) {
    Time::SetTimeScale(0);
    waiter->StartRoutine(waiter->WaitThenMark(0.1f));
    Tick(500, 0.02);
    EXPECT_EQ(waiter->doneAtFrame, -1);
}

TEST_F(WaitForDoneTest, TheProcessQueryTakesTimeOffAndReports) {
    bool ready = false;
    const WaitForDone wait(0.05f, [&] { return ready; });
    Tick(1, 0.02);
    EXPECT_FALSE(wait.WaitForDoneProcess());
    EXPECT_FALSE(wait.Timeout());
    ready = true;
    EXPECT_TRUE(wait.WaitForDoneProcess());
    ready = false;
    EXPECT_TRUE(wait.WaitForDoneProcess()) << "0.06 s taken off 0.05";
    EXPECT_TRUE(wait.Timeout());
}
