#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SystemClock.h"
#include "platform/physics/PolygonCollider2D.h"
#include "player/water/FishInfo.h"
#include "player/water/Water.h"
#include "player/water/WaterInfo.h"

using namespace engine;
using BrindleMark::Water::FishInfo;
using BrindleMark::Water::WaterInfo;

namespace {

// A row of water areas, 5 by 4 each, whose fish swim, turn and look for bobs every step.
void Fill(int areas, int fishPerArea) {
    Engine::Reset();
    Content::ClearRegistered();
    SystemClock::SetOverride({2026, 5, 1, 9, 0, 0, 0});
    FishInfo::ResetRandom();
    Content::RegisterTemplate("BenchFish", R"({"name": "Fish", "components": [
        {"type": "Fish", "maxSpeed": 1.2, "maxAcceleration": 3, "fishVisionSensor": "Vision", "fishBiteArea": "Bite"}],
        "children": [
          {"name": "Vision", "components": [{"type": "CircleCollider2D", "isTrigger": true, "radius": 1.5}, {"type": "TriggerSensor"}]},
          {"name": "Bite", "components": [{"type": "CircleCollider2D", "isTrigger": true, "radius": 0.3}, {"type": "TriggerSensor"}]}]})");
    auto species = std::make_shared<FishInfo>();
    species->name = "Perch";
    species->prefab = "BenchFish";
    auto info = std::make_shared<WaterInfo>();
    info->fishMax = fishPerArea;
    info->waitTime = 8;
    info->fishes = {{species, 1}};
    for (int i = 0; i < areas; ++i) {
        GameObject* object = GameObject::Create("Pond " + std::to_string(i));
        object->SetTag("Water");
        object->SetLayer(4);
        object->SetActive(false);
        object->transform().SetPosition({static_cast<float>(i) * 6, 0, 0});
        object->AddComponent<PolygonCollider2D>()->SetPoints({{-2.5f, -2}, {2.5f, -2}, {2.5f, 2}, {-2.5f, 2}});
        auto* water = object->AddComponent<BrindleMark::Water::Water>();
        water->waterInfo = info;
        object->SetActive(true);
        water->Init();
    }
    for (int i = 0; i < 60; ++i) Engine::Get().Tick(0.02);
}

void BM_PhysicsStepOfWaterAreasWithFish(benchmark::State& state) {
    LogCapture quiet;
    Fill(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) Engine::Get().Tick(0.02);
    Engine::Reset();
    SystemClock::ClearOverride();
}
BENCHMARK(BM_PhysicsStepOfWaterAreasWithFish)->Args({10, 10})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
