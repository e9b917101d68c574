/*
 * Measures what a frame costs while twenty villagers cross the town at once, with either the town
 * or the farm as the active scene. Town builds a small world by hand, from map data to wired
 * components, before the timed loop. SetOffAndWalk then repeats a cycle: Restart puts the
 * villagers and the clock back, a minute event sends them off, and the engine ticks until
 * AllArrived says the walk is over. The engine and the registered content are global, so one Town
 * may exist at a time.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Grid.h"
#include "platform/render/SpriteRenderer.h"
#include "villagers/npc/NPC.h"
#include "villagers/npc/NPCManager.h"
#include "villagers/npc/NPCMovement.h"
#include "villagers/npc/NPCPath.h"
#include "villagers/npc/NPCSchedule.h"
#include "villagers/pathfinding/AStar.h"
#include "villagers/pathfinding/AStarInterruptable.h"
#include "villagers/pathfinding/AStarOptimisationCache.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/time/TimeManager.h"

using BrindleMark::NPC::NPCManager;
using BrindleMark::NPC::NPCMovement;
using BrindleMark::NPC::NPCPath;
using BrindleMark::NPC::NPCSchedule;
using BrindleMark::NPC::NPCScheduleEvent;

namespace {

constexpr int kVillagers = 20;
constexpr int kHeight = 30;

// The town's size, a path every fourth row, a few villager obstacles.
std::string TownAsset() {
    std::string json = R"({"sceneName": "Scene2_Town", "gridWidth": 45, "gridHeight": 30, "gridPropertyList": [
        {"from": [0, 0], "to": [44, 29], "gridBoolProperty": "CanDropItem", "gridBoolValue": true})";
    for (int y = 0; y < kHeight; y += 4)
        json += R"(, {"from": [0, )" + std::to_string(y) + R"(], "to": [44, )" + std::to_string(y) +
                R"(], "gridBoolProperty": "IsPath", "gridBoolValue": true})";
    // The block fills columns 20 to 24, between the start column 2 and the goal column 40. It cuts
    // rows 5 to 18, so the 14 villagers with i from 3 to 16 have no straight way across. This
    // piece also closes the list and the object opened above.
    json += R"(, {"from": [20, 5], "to": [24, 18], "gridBoolProperty": "IsNPCobstacle", "gridBoolValue": true}]})";
    return json;
}

struct Town {
    TimeManager* clock = nullptr;
    std::vector<NPCMovement*> movers;

    explicit Town(bool playerInTown) {
        engine::Engine::Reset();
        engine::Content::ClearRegistered();
        engine::Content::RegisterResource("Data/Maps/Scene2_Town.json", TownAsset());
        auto* grid = engine::GameObject::Create("GridPropertiesManager")->AddComponent<GridPropertiesManager>();
        grid->SetISaveableUniqueID("grid-manager");
        grid->InitialiseGridProperties();
        clock = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        engine::SceneManager::CreateScene("Scene2_Town");
        engine::SceneManager::CreateScene("Scene1_Farm");
        engine::GameObject::Create("Grid")->AddComponent<engine::Grid>();
        engine::GameObject* managerObject = engine::GameObject::Create("NPCManager");
        auto* aStar = managerObject->AddComponent<BrindleMark::AStar2D::AStar>();
        auto* cache = managerObject->AddComponent<BrindleMark::AStar2D::AStarOptimisationCache>();
        auto* finder = managerObject->AddComponent<BrindleMark::AStar2D::AStarInterruptable>();
        finder->aStar = aStar;
        finder->aStarOptimisationCache = cache;
        aStar->SetDefaultMovementPenalty(10);
        auto* manager = managerObject->AddComponent<NPCManager>();
        for (int i = 0; i < kVillagers; ++i) {
            engine::GameObject* object = engine::GameObject::Create("Villager" + std::to_string(i));
            object->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
            object->AddComponent<engine::Animator>();
            auto* sprite = object->AddComponent<engine::SpriteRenderer>();
            auto* path = object->AddComponent<NPCPath>();
            auto* movement = object->AddComponent<NPCMovement>();
            auto* schedule = object->AddComponent<NPCSchedule>();
            path->npcMovement = movement;
            movement->npcPath = path;
            movement->spriteRenderer = sprite;
            movement->npcCurrentScene = SceneName::Scene2_Town;
            schedule->npcPath = path;
            object->AddComponent<BrindleMark::NPC::NPC>()->npcMovement = movement;
            // Each sets off in the same minute, from the west side to the east side of the town.
            schedule->SetEvents(
                {std::make_shared<NPCScheduleEvent>(8, 0, 0, 0, Weather::None, Season::None, SceneName::Scene2_Town,
                                                    GridCoordinate(40, 2 + i % 26), nullptr, Direction::Down)});
            // Plain pointers to components the engine holds; they are good until the destructor
            // resets it.
            movers.push_back(movement);
        }
        manager->FindNPCs();
        const std::string active = playerInTown ? "Scene2_Town" : "Scene1_Farm";
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(active));
        engine::Engine::Get().Tick(0.02);
        // The scenes come from CreateScene, not from a scene change in the game, so the two events
        // that follow a load are raised by hand, once the villagers exist and have had one tick.
        EventHandler::CallAfterSceneLoadEvent(active);
        EventHandler::CallAfterSceneLoadAndDataRestored();
    }
    ~Town() {
        engine::Engine::Reset();
        engine::Content::ClearRegistered();
    }

    // Puts the walk back to its start. The clock is stopped while its time is rewritten, and the
    // old movement is cancelled before the villager is placed, so that the rest of an earlier path
    // cannot act on the new position.
    void Restart() {
        clock->StopTimeFromStoryScript();
        for (int i = 0; i < kVillagers; ++i) {
            NPCMovement* movement = movers[static_cast<size_t>(i)];
            movement->CancelNPCMovement();
            movement->npcCurrentScene = SceneName::Scene2_Town;
            movement->npcPreviousMovementStepScene = SceneName::Scene2_Town;
            // The position is the cell plus half a unit: i = 5 stands at (2.5, 7.5) in cell (2, 7)
            // and heads for (40, 7). The remainder keeps rows within 2 to 27 should kVillagers
            // grow.
            movement->rigidBody2D->SetPosition({2.5f, 2.5f + static_cast<float>(i % 26)});
            // The schedule starts the path from here; the mover would refresh it only in its next step.
            movement->npcCurrentGridPosition = {2, 2 + i % 26, 0};
        }
        // 8:00:00 goes with the leading 8 of the schedule events built in the constructor; change
        // both together.
        clock->TimeInfo().gameHour = 8;
        clock->TimeInfo().gameMinute = 0;
        clock->TimeInfo().gameSecond = 0;
        clock->StartTimeFromStoryScript();
    }

    // A villager still waiting for its path may neither move nor hold any steps, so without the
    // IsBuilding test it could pass for arrived and end the walk too early.
    bool AllArrived() const {
        for (const NPCMovement* movement : movers)
            if (movement->npcIsMoving || movement->npcPath->IsBuilding() ||
                !movement->npcPath->npcMovementStepStack->empty())
                return false;
        return true;
    }
};

// One iteration: the minute event sends all twenty off, then frames of one physics step each run
// until every villager has arrived. Reported: the worst frame and the mean cost of a frame
// (one physics step) over the walk.
void SetOffAndWalk(benchmark::State& state, bool playerInTown) {
    Town town(playerInTown);
    double worst = 0;
    std::vector<double> worstPerWalk;
    double total = 0;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        town.Restart();
        state.ResumeTiming();
        // The event's cost falls in the iteration's time but in none of the counters below, which
        // are built from the Tick calls alone.
        EventHandler::CallAdvanceGameMinuteEvent(town.clock->TimeInfo());
        double walkWorst = 0;
        // The cap, 400 s of game time at 0.02 s a frame, keeps a stuck villager from hanging the
        // run; the check after the loop reports it as an error.
        for (int frame = 0; frame < 20'000 && !town.AllArrived(); ++frame) {
            const auto start = std::chrono::steady_clock::now();
            engine::Engine::Get().Tick(0.02);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            walkWorst = std::max(walkWorst, seconds);
            total += seconds;
            ++frames;
        }
        worst = std::max(worst, walkWorst);
        worstPerWalk.push_back(walkWorst);
        if (!town.AllArrived()) state.SkipWithError("the villagers did not arrive");
    }
    // The worst frame of every walk; their median is less at the mercy of a busy machine.
    std::sort(worstPerWalk.begin(), worstPerWalk.end());
    state.counters["worst_frame_us"] = worst * 1e6;
    // Half the size, rounded down, picks the middle of the sorted list, or the upper of the two
    // middle ones: index 2 of 4. The factor turns seconds into microseconds.
    state.counters["median_walk_worst_frame_us"] =
        worstPerWalk.empty() ? 0 : worstPerWalk[worstPerWalk.size() / 2] * 1e6;
    // The mean is taken over the frames of all walks together, so a longer walk weighs more; with
    // no frames it reports 0 rather than dividing by zero.
    state.counters["us_per_physics_step"] = frames ? total / static_cast<double>(frames) * 1e6 : 0;
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}

void BM_VillagersShown(benchmark::State& state) {
    SetOffAndWalk(state, true);
}
void BM_VillagersHidden(benchmark::State& state) {
    SetOffAndWalk(state, false);
}

}  // namespace

// The milliseconds reported are for a whole walk, one iteration, while the counters in
// microseconds are per frame.
BENCHMARK(BM_VillagersShown)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VillagersHidden)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
