#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct Host : Component {};

class RoutineTest : public testsupport::EngineTest {
protected:
    Host* host = nullptr;
    std::vector<std::string> steps;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
};

}  // namespace

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCall) {
    auto routine = [&]() -> Routine {
        steps.push_back("first");
        co_await NextFrame{};
        steps.push_back("second");
    };
    RoutineHandle h = host->StartRoutine(routine());
    EXPECT_EQ(steps, std::vector<std::string>{"first"});
    EXPECT_TRUE(h.IsRunning());
    Tick();
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZeroWhileRealWaitsGoOn) {
    auto scaled = [&]() -> Routine {
        co_await WaitForSeconds(0.1f);
        steps.push_back("scaled");
    };
    auto real = [&]() -> Routine {
        co_await WaitForSecondsRealtime(0.1f);
        steps.push_back("real");
    };
    host->StartRoutine(scaled());
    host->StartRoutine(real());
    Time::SetTimeScale(0);
    Tick(10, 0.02);
    EXPECT_EQ(steps, std::vector<std::string>{"real"});
    Time::SetTimeScale(1);
    Tick(4, 0.02);
    EXPECT_TRUE(steps.empty() || steps.back() != "scaled");
    Tick(1, 0.02);
    EXPECT_EQ(steps, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(RoutineTest, WaitsForFramesConditionsAndEndOfFrame) {
    bool flag = false;
    auto frames = [&]() -> Routine {
        co_await WaitFrames(3);
        steps.push_back("frames");
    };
    auto condition = [&]() -> Routine {
        co_await WaitUntil([&] { return flag; });
        steps.push_back("until");
        co_await WaitWhile([&] { return flag; });
        steps.push_back("while");
    };
    host->StartRoutine(frames());
    host->StartRoutine(condition());
    Tick(2);
    EXPECT_TRUE(steps.empty());
    Tick();
    EXPECT_EQ(steps, std::vector<std::string>{"frames"});
    flag = true;
    Tick();
    EXPECT_EQ(steps.back(), "until");
    flag = false;
    Tick();
    EXPECT_EQ(steps.back(), "while");
}

TEST_F(RoutineTest, EndOfFrameRunsAfterPendingDestroys) {
    struct Dying : Component {};
    Ref<Dying> dying(GameObject::Create("dying")->AddComponent<Dying>());
    bool aliveAtEnd = true;
    auto routine = [&]() -> Routine {
        Destroy(&dying->gameObject());
        co_await WaitForEndOfFrame{};
        aliveAtEnd = static_cast<bool>(dying);
    };
    host->StartRoutine(routine());
    Tick();
    EXPECT_FALSE(aliveAtEnd);
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItEnds) {
    auto inner = [&]() -> Routine {
        steps.push_back("inner start");
        co_await WaitFrames(2);
        steps.push_back("inner end");
    };
    auto outer = [&]() -> Routine {
        steps.push_back("outer start");
        co_await inner();
        steps.push_back("outer end");
    };
    host->StartRoutine(outer());
    EXPECT_EQ(steps, (std::vector<std::string>{"outer start", "inner start"}));
    Tick(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, AwaitingARoutineThatEndsAtOnceDoesNotSuspend) {
    auto inner = [&]() -> Routine {
        steps.push_back("inner");
        co_return;
    };
    auto outer = [&]() -> Routine {
        co_await inner();
        steps.push_back("outer");
    };
    host->StartRoutine(outer());
    EXPECT_EQ(steps, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(RoutineTest, AwaitingAStartedHandleWaitsForIt) {
    auto worker = [&]() -> Routine {
        co_await WaitFrames(2);
        steps.push_back("worker");
    };
    RoutineHandle w = host->StartRoutine(worker());
    auto waiter = [&, w]() -> Routine {
        co_await w;
        steps.push_back("waiter");
    };
    host->StartRoutine(waiter());
    Tick(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"worker", "waiter"}));
}

TEST_F(RoutineTest, RoutinesEndWithTheirOwner) {
    auto routine = [&]() -> Routine {
        for (;;) {
            co_await NextFrame{};
            steps.push_back("tick");
        }
    };
    RoutineHandle h = host->StartRoutine(routine());
    Tick();
    Destroy(&host->gameObject());
    Tick();
    const size_t after = steps.size();
    Tick(3);
    EXPECT_EQ(steps.size(), after);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, DeactivatingStopsRoutinesButDisablingTheComponentDoesNot) {
    auto routine = [&]() -> Routine {
        for (;;) {
            co_await NextFrame{};
            steps.push_back("tick");
        }
    };
    RoutineHandle h = host->StartRoutine(routine());
    host->SetEnabled(false);
    Tick();
    EXPECT_EQ(steps.size(), 1u);
    host->gameObject().SetActive(false);
    Tick();
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectFailsWithALoggedError) {
    host->gameObject().SetActive(false);
    LogCapture log;
    auto routine = [&]() -> Routine {
        steps.push_back("ran");
        co_return;
    };
    RoutineHandle h = host->StartRoutine(routine());
    EXPECT_FALSE(h);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndTheOthersGoOn) {
    auto failing = [&]() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("routine broke");
    };
    auto healthy = [&]() -> Routine {
        co_await NextFrame{};
        co_await NextFrame{};
        steps.push_back("healthy");
    };
    LogCapture log;
    RoutineHandle f = host->StartRoutine(failing());
    host->StartRoutine(healthy());
    Tick(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "routine broke"));
    EXPECT_FALSE(f.IsRunning());
    EXPECT_EQ(steps, std::vector<std::string>{"healthy"});
}

TEST_F(RoutineTest, StopRoutineFromInsideItselfEndsItSafely) {
    RoutineHandle self;
    auto routine = [&]() -> Routine {
        co_await NextFrame{};
        host->StopAllRoutines();
        steps.push_back("after stop");
        co_await NextFrame{};
        steps.push_back("never");
    };
    self = host->StartRoutine(routine());
    Tick(3);
    EXPECT_EQ(steps, std::vector<std::string>{"after stop"});
    EXPECT_FALSE(self.IsRunning());
}

TEST_F(RoutineTest, FixedUpdateWaitResumesInTheNextFixedStep) {
    auto routine = [&]() -> Routine {
        co_await WaitForFixedUpdate{};
        steps.push_back(Time::inFixedTimeStep() ? "in fixed step" : "outside");
    };
    host->StartRoutine(routine());
    Tick();
    EXPECT_EQ(steps, std::vector<std::string>{"in fixed step"});
}

// GCC 12 may destroy a temporary awaited in place twice; what the waits own must survive
// that and be released exactly once. (A lambda that captures owning values by copy is such a
// temporary too: name it before awaiting it.)
TEST_F(RoutineTest, TemporaryWaitsReleaseWhatTheyHoldExactlyOnce) {
    auto op = std::make_shared<AsyncOperation>();
    auto token = std::make_shared<int>(0);
    auto routine = [&]() -> Routine {
        const std::function<bool()> started = [token] { return *token > 0; };
        const std::function<bool()> running = [token] { return *token < 2; };
        co_await WaitFor(op);
        co_await WaitUntil(started);
        co_await WaitWhile(running);
        steps.push_back("done");
    };
    host->StartRoutine(routine());
    op->Complete(true);
    Tick();
    *token = 1;
    Tick();
    *token = 2;
    Tick();
    EXPECT_EQ(steps, std::vector<std::string>{"done"});
    EXPECT_EQ(op.use_count(), 1);
    EXPECT_EQ(token.use_count(), 1);
}

// The condition is named, so the wait copies it and the count shows every owner; an owning
// temporary in place is refused when compiling.
TEST_F(RoutineTest, AnOwningConditionAwaitedByNameIsHeldOnceAndReleased) {
    auto t = std::make_shared<int>(0);
    long heldWhileWaiting = 0;
    auto routine = [&]() -> Routine {
        auto ready = [t] { return *t > 0; };
        static_assert(!detail::NotAnOwningTemporary<decltype(ready)>);
        static_assert(detail::NotAnOwningTemporary<decltype(ready)&>);
        auto borrowing = [&] { return steps.empty(); };
        static_assert(detail::NotAnOwningTemporary<decltype(borrowing)>);
        co_await WaitUntil(ready);
        steps.push_back("done");
    };
    host->StartRoutine(routine());
    heldWhileWaiting = t.use_count();
    Tick();
    *t = 1;
    Tick();
    EXPECT_EQ(steps, std::vector<std::string>{"done"});
    EXPECT_EQ(heldWhileWaiting, 3) << "the test, the named lambda and the wait's copy";
    EXPECT_EQ(t.use_count(), 1);
}
