#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/save/GenerateGUID.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SystemClock.h"
#include "world/time/TimeManager.h"

using namespace engine;

namespace {

// A world object that reacts to the clock, as crops, villagers and machines do.
struct Listener {
    long work = 0;
    void Minute(const TimeInfo& t) { work += t.gameMinute; }
    void TenMinutes(const TimeInfo& t) { work += t.gameHour; }
    void Hour(const TimeInfo& t) { work += t.gameHour; }
    void Day(const TimeInfo& t) { work += t.gameDay; }

    void Subscribe() {
        EventHandler::AdvanceGameMinuteEvent.Subscribe(this, &Listener::Minute);
        EventHandler::AdvanceGame10MinuteEvent.Subscribe(this, &Listener::TenMinutes);
        EventHandler::AdvanceGameHourEvent.Subscribe(this, &Listener::Hour);
        EventHandler::AdvanceGameDayEvent.Subscribe(this, &Listener::Day);
    }
    void Unsubscribe() {
        EventHandler::AdvanceGameMinuteEvent.Unsubscribe(this, &Listener::Minute);
        EventHandler::AdvanceGame10MinuteEvent.Unsubscribe(this, &Listener::TenMinutes);
        EventHandler::AdvanceGameHourEvent.Unsubscribe(this, &Listener::Hour);
        EventHandler::AdvanceGameDayEvent.Unsubscribe(this, &Listener::Day);
    }
};

TimeManager* MakeClock() {
    Engine::Reset();
    SystemClock::SetOverride({2024, 1, 1});
    GameObject* o = GameObject::Create("TimeManager");
    o->SetActive(false);
    o->AddComponent<GenerateGUID>()->SetGUID("5f0b4c88-1c4d-4e2b-a3f4-8b9c0d1e2f30");
    TimeManager* clock = o->AddComponent<TimeManager>();
    o->SetActive(true);
    Engine::Get().Tick(0);
    return clock;
}

// One whole game day (06:00:59 to 06:00:00 of the next day, 86,341 game seconds) fast-forwarded
// the way the sleeping routine does it: 600 game seconds per call, every event raised.
void BM_SleepFastForwardOneGameDay(benchmark::State& state) {
    TimeManager* clock = MakeClock();
    std::vector<Listener> listeners(static_cast<size_t>(state.range(0)));
    for (Listener& l : listeners) l.Subscribe();
    long steps = 0;
    for (auto _ : state) {
        TimeInfo& t = clock->TimeInfo();
        t.gameHour = 6;
        t.gameMinute = 0;
        t.gameSecond = 59;
        while (clock->AdvanceSleepTimeStepTillNextMorning()) ++steps;
        ++steps;
    }
    state.counters["steps/day"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    state.counters["game s/s"] = benchmark::Counter(86'341.0, benchmark::Counter::kIsIterationInvariantRate);
    for (Listener& l : listeners) l.Unsubscribe();
    Engine::Reset();
    SystemClock::ClearOverride();
}
BENCHMARK(BM_SleepFastForwardOneGameDay)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

// A game day at normal speed: 62,208 frames of 1/60 s through the engine's frame loop.
void BM_GameDayOfFramesAtSixtyHertz(benchmark::State& state) {
    TimeManager* clock = MakeClock();
    std::vector<Listener> listeners(50);
    for (Listener& l : listeners) l.Subscribe();
    for (auto _ : state) {
        for (int i = 0; i < 62'208; ++i) Engine::Get().Tick(1.0 / 60.0);
        benchmark::DoNotOptimize(clock->TimeInfo().gameDay);
    }
    for (Listener& l : listeners) l.Unsubscribe();
    Engine::Reset();
    SystemClock::ClearOverride();
}
BENCHMARK(BM_GameDayOfFramesAtSixtyHertz)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
