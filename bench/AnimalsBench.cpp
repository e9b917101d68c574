/*
 * Measures what an engine frame costs on a farm holding 10, 50 or 100 animals. The Farm
 * constructor builds the whole world in order, from content and scene through managers and
 * pathfinding to the herd; the benchmark then ticks it in a loop, and the destructor clears it.
 * Engine and content are reached through static calls, so only one Farm may exist at a time.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/scenes/SceneControllerManager.h"
#include "core/scheduler/MainSchedulerManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Grid.h"
#include "villagers/animals/Animal.h"
#include "villagers/animals/AnimalEntry.h"
#include "villagers/animals/AnimalInfo.h"
#include "villagers/npc/NPCManager.h"
#include "villagers/pathfinding/AStar.h"
#include "villagers/pathfinding/AStarInterruptable.h"
#include "villagers/pathfinding/AStarOptimisationCache.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/time/TimeManager.h"

namespace {

constexpr const char* kBody = R"({"name": "BenchCow", "tag": "Animal", "layer": 8, "components": [
    {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [0.8, 0.6]},
    {"type": "Animator"}, {"type": "Animal"}, {"type": "AnimalIdleState"}, {"type": "AnimalWalkState"},
    {"type": "AnimalEatState"}, {"type": "AnimalSleepState"}, {"type": "AnimalDeathState"},
    {"type": "AnimalForceGoInDirectionState"}, {"type": "AnimalKickback"}]})";

// The farm's size, open ground with a few obstacles; the player is outdoors at noon.
struct Farm {
    explicit Farm(int animals) {
        // Clears what an earlier run left. This has to come before the registrations below, or the
        // map and the template would be dropped again.
        engine::Engine::Reset();
        engine::Content::ClearRegistered();
        // Ranges include both ends, as [59, 39] closes a 60 by 40 grid, so the obstacle covers x
        // 20 to 24 and y 10 to 30, which is 5 * 21 = 105 cells.
        engine::Content::RegisterResource("Data/Maps/Scene1_Farm.json", R"({"sceneName": "Scene1_Farm",
            "gridWidth": 60, "gridHeight": 40, "gridPropertyList": [
            {"from": [0, 0], "to": [59, 39], "gridBoolProperty": "CanDropItem", "gridBoolValue": true},
            {"from": [20, 10], "to": [24, 30], "gridBoolProperty": "IsNPCobstacle", "gridBoolValue": true}]})");
        engine::Content::RegisterTemplate("BenchCow", kBody);
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Scene1_Farm"));
        engine::GameObject::Create("MainSchedulerManager")
            ->AddComponent<BrindleMark::Scheduler::MainSchedulerManager>();
        auto* grid = engine::GameObject::Create("GridPropertiesManager")->AddComponent<GridPropertiesManager>();
        grid->SetISaveableUniqueID("grid-manager");
        grid->InitialiseGridProperties();
        grid->SetGrid(engine::GameObject::Create("Grid")->AddComponent<engine::Grid>());
        auto* clock = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        clock->StopTimeFromStoryScript();
        clock->TimeInfo().gameHour = 12;
        auto* scenes = engine::GameObject::Create("Scenes")->AddComponent<SceneControllerManager>();
        scenes->SetCurrentlyPlayerInBuilding(SceneControllerManager::kNotInBuilding);
        engine::GameObject* managerObject = engine::GameObject::Create("NPCManager");
        auto* aStar = managerObject->AddComponent<BrindleMark::AStar2D::AStar>();
        auto* cache = managerObject->AddComponent<BrindleMark::AStar2D::AStarOptimisationCache>();
        auto* finder = managerObject->AddComponent<BrindleMark::AStar2D::AStarInterruptable>();
        finder->aStar = aStar;
        finder->aStarOptimisationCache = cache;
        aStar->SetDefaultMovementPenalty(10);
        managerObject->AddComponent<BrindleMark::NPC::NPCManager>();
        scenes->SetSceneToLoad(SceneName::Scene1_Farm);

        auto info = std::make_shared<AnimalInfo>();
        info->type = AnimalType::Cow;
        // One body serves both sexes and the young, so the animals carry the same components
        // whichever is chosen.
        info->babyPrefab = info->adultMale = info->adultFemale = "BenchCow";
        info->maxHealth = info->health = 6;
        info->minSpeed = 0.5f;
        info->maxSpeed = 1.0f;
        // The fixed seed is set before the first spawn, so each run starts from the same random
        // state and herds of one size can be compared between runs.
        engine::Random::InitState(7);
        for (int i = 0; i < animals; ++i) {
            auto* entry = engine::GameObject::Create("Entry")->AddComponent<AnimalEntry>();
            entry->animalInfo = info;
            entry->record.guid = "bench-cow-" + std::to_string(i);
            entry->record.type = AnimalType::Cow;
            // Twelve animals to a row, 4 apart both ways. For i = 99, 99 % 12 = 3 and 99 / 12 = 8,
            // which gives (17.5, 35.5). More than 120 animals would start a row at y 43.5, beyond
            // the grid's height of 40.
            entry->record.position = {5.5f + static_cast<float>(i % 12) * 4, 3.5f + static_cast<float>(i / 12) * 4, 0};
            entry->Spawn(false);
        }
        // One frame outside the measured loop takes the first-frame work of the new objects, which
        // could otherwise pass for the worst frame.
        engine::Engine::Get().Tick(0.02);
    }
    ~Farm() {
        engine::Engine::Reset();
        engine::Content::ClearRegistered();
    }
};

// Frames of one physics step each while the herd idles, wanders on time-sliced paths keyed by
// each animal's GUID and walks them in physics steps. Reported: the mean and the worst frame.
void BM_AnimalsOnTheFarm(benchmark::State& state) {
    // Declared before the farm, so it is destroyed after it and is in place while the farm is
    // built and torn down.
    engine::LogCapture quiet;
    Farm farm(static_cast<int>(state.range(0)));
    double worst = 0, total = 0;
    long frames = 0;
    for (auto _ : state) {
        // Each frame is timed by hand because the benchmark's own timer yields totals, from which
        // the slowest frame cannot be found.
        const auto start = std::chrono::steady_clock::now();
        engine::Engine::Get().Tick(0.02);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, seconds);
        total += seconds;
        ++frames;
    }
    state.counters["worst_frame_us"] = worst * 1e6;
    state.counters["us_per_frame"] = frames ? total / static_cast<double>(frames) * 1e6 : 0;
}

}  // namespace

// The fixed count gives each herd size the same 3000 * 0.02 = 60 simulated seconds, so the worst
// frames are taken over equal spans.
BENCHMARK(BM_AnimalsOnTheFarm)->Arg(10)->Arg(50)->Arg(100)->Iterations(3000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
