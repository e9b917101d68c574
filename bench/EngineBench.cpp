#include <benchmark/benchmark.h>

#include "core/events/EventHandler.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"

using namespace engine;

namespace {

struct Spinner : Component {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

struct Idle : Component {
    int touched = 0;
    void Awake() override { ++touched; }
};

struct Waiter : Component {
    Routine Loop() {
        for (;;) co_await WaitForSeconds(1000.0f);
    }
};

void BM_FrameWith10000UpdatingComponents(benchmark::State& state) {
    Engine::Reset();
    for (int i = 0; i < 100; ++i) {
        GameObject* o = GameObject::Create("o");
        for (int j = 0; j < 100; ++j) o->AddComponent<Spinner>();
    }
    for (auto _ : state) Engine::Get().Tick(1.0 / 60.0);
    Engine::Reset();
}
BENCHMARK(BM_FrameWith10000UpdatingComponents);

// As on a farm: objects a few levels deep, most components with no per-frame work.
void BM_FrameWith10000MostlyIdleComponents(benchmark::State& state) {
    Engine::Reset();
    for (int i = 0; i < 1000; ++i) {
        GameObject* root = GameObject::Create("root");
        GameObject* parent = root;
        for (int depth = 0; depth < 3; ++depth) {
            GameObject* child = GameObject::Create("child");
            child->SetParent(parent);
            parent = child;
        }
        for (int j = 0; j < 10; ++j) {
            if (i % 2 == 0 && j == 0)
                parent->AddComponent<Spinner>();
            else
                parent->AddComponent<Idle>();
        }
    }
    Engine::Get().Tick(1.0 / 60.0);
    for (auto _ : state) Engine::Get().Tick(1.0 / 60.0);
    Engine::Reset();
}
BENCHMARK(BM_FrameWith10000MostlyIdleComponents);

void BM_FrameWith1000WaitingRoutines(benchmark::State& state) {
    Engine::Reset();
    for (int i = 0; i < 1000; ++i) {
        auto* w = GameObject::Create("w")->AddComponent<Waiter>();
        w->StartRoutine(w->Loop());
    }
    for (auto _ : state) Engine::Get().Tick(1.0 / 60.0);
    Engine::Reset();
}
BENCHMARK(BM_FrameWith1000WaitingRoutines);

struct Subscriber {
    int calls = 0;
    void Handle(const std::string&) { ++calls; }
};

void BM_HubRaiseWith100Subscribers(benchmark::State& state) {
    std::vector<Subscriber> subscribers(100);
    for (auto& s : subscribers) EventHandler::AfterSceneLoadEvent.Subscribe(&s, &Subscriber::Handle);
    const std::string scene = "Scene1_Farm";
    for (auto _ : state) EventHandler::CallAfterSceneLoadEvent(scene);
    for (auto& s : subscribers) EventHandler::AfterSceneLoadEvent.Unsubscribe(&s, &Subscriber::Handle);
    benchmark::DoNotOptimize(subscribers.front().calls);
}
BENCHMARK(BM_HubRaiseWith100Subscribers);

}  // namespace

BENCHMARK_MAIN();
