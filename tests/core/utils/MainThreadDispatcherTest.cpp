#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "core/utils/MainThreadDispatcher.h"
#include "platform/engine/Log.h"
#include "support/EngineFixture.h"

using namespace engine;
using BrindleMark::Utils::MainThreadDispatcher;

namespace {

class MainThreadDispatcherTest : public testsupport::EngineTest {
protected:
    MainThreadDispatcher* dispatcher = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        dispatcher = GameObject::Create("MainThreadDispatcher")->AddComponent<MainThreadDispatcher>();
        Tick();  // started and drained once
    }
};

}  // namespace

TEST_F(MainThreadDispatcherTest, ActionsQueuedFromAnotherThreadRunInTheNextFrameInOrder) {
    std::vector<int> ran;
    std::thread producer([&] {
        for (int i = 0; i < 10; ++i)
            MainThreadDispatcher::Instance()->Enqueue(std::function<void()>([&ran, i] { ran.push_back(i); }));
    });
    producer.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs before the dispatcher's next update";
    Tick();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(MainThreadDispatcherTest, AnActionQueuedFromInsideTheDrainRunsInTheSameDrain) {
    std::vector<std::string> ran;
    dispatcher->Enqueue(std::function<void()>([&] {
        ran.push_back("outer");
        dispatcher->Enqueue(std::function<void()>([&] { ran.push_back("inner"); }));
    }));
    Tick();
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(MainThreadDispatcherTest, AFailingActionIsLoggedAndTheDrainContinues) {
    std::vector<std::string> ran;
    LogCapture log;
    dispatcher->Enqueue(std::function<void()>([] { throw std::runtime_error("callback failed"); }));
    dispatcher->Enqueue(std::function<void()>([&] { ran.push_back("next"); }));
    Tick();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "callback failed"));
    EXPECT_EQ(ran, std::vector<std::string>{"next"});
}

TEST_F(MainThreadDispatcherTest, EnqueueAsyncCompletesWithTrueOrWithTheFailure) {
    bool ran = false;
    std::future<bool> ok = dispatcher->EnqueueAsync([&] { ran = true; });
    std::future<bool> failed = dispatcher->EnqueueAsync([] { throw std::runtime_error("bad"); });
    LogCapture log;
    Tick();
    EXPECT_TRUE(ran);
    ASSERT_EQ(ok.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_TRUE(ok.get());
    EXPECT_THROW(failed.get(), std::runtime_error);
    EXPECT_FALSE(log.Contains("bad")) << "the task carries the failure; nothing is logged";
}

TEST_F(MainThreadDispatcherTest, AQueuedRoutineRunsItsLaterStepsOnTheRoutineSchedule) {
    std::vector<std::string> steps;
    dispatcher->Enqueue(MainThreadDispatcher::RoutineFactory([&]() -> Routine {
        steps.push_back("first");
        co_await NextFrame{};
        steps.push_back("second");
    }));
    Tick();
    EXPECT_EQ(steps, std::vector<std::string>{"first"});
    Tick();
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "second"}));
}

TEST_F(MainThreadDispatcherTest, AnActionQueuedByAnotherThreadDuringALongDrainIsNotLostAndDoesNotWait) {
    std::vector<std::string> ran;
    std::promise<void> queued;
    std::future<void> queuedDone = queued.get_future();
    dispatcher->Enqueue(std::function<void()>([&] {
        ran.push_back("long");
        // The other thread queues while this action runs; it must not wait for the drain to end.
        std::thread producer([&] {
            MainThreadDispatcher::Instance()->Enqueue(std::function<void()>([&] { ran.push_back("late"); }));
            queued.set_value();
        });
        const bool inTime = queuedDone.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        producer.join();
        ran.push_back(inTime ? "queued meanwhile" : "the producer waited for the drain");
    }));
    Tick();
    EXPECT_EQ(ran, (std::vector<std::string>{"long", "queued meanwhile", "late"}));
}

TEST_F(MainThreadDispatcherTest,
       ADrainedActionThatWaitsForAnotherThreadsHandOverReturnsAndTheHandOverRunsInTheSameDrain) {
    std::vector<std::string> ran;
    std::vector<std::thread::id> threads;
    dispatcher->Enqueue(std::function<void()>([&] {
        threads.push_back(std::this_thread::get_id());
        std::thread other([&] {
            MainThreadDispatcher::Instance()->Enqueue(std::function<void()>([&] {
                threads.push_back(std::this_thread::get_id());
                ran.push_back("handed over");
            }));
        });
        other.join();  // as a request waits until the ad thread has called back
        ran.push_back("waited");
    }));
    Tick();
    EXPECT_EQ(ran, (std::vector<std::string>{"waited", "handed over"}));
    ASSERT_EQ(threads.size(), 2u);
    EXPECT_EQ(threads[0], std::this_thread::get_id());
    EXPECT_EQ(threads[1], std::this_thread::get_id()) << "game code runs on the main thread only";
}
