/*
 * Builds the object graph that villager tests run against, with the grid records, clock, scenes,
 * path finders and villager components wired together by hand through plain pointers. A test may
 * call DrawScenes for its own maps, then calls Build, and after that LoadScene when it needs an
 * active scene. Build registers the maps before it starts the grid, makes the villager before the
 * manager looks for villagers, and ends with one frame. From then on a test moves the world with
 * Tick, sets the time with SetClock and reads the result through path, movement and CellOf.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Grid.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/villagers/pathfinding/PathGridFixture.h"
#include "villagers/npc/NPC.h"
#include "villagers/npc/NPCManager.h"
#include "villagers/npc/NPCMovement.h"
#include "villagers/npc/NPCPath.h"
#include "villagers/npc/NPCRelationships.h"
#include "villagers/npc/NPCSchedule.h"
#include "villagers/npc/NPC_Data.h"
#include "villagers/npc/SO_SceneRouteList.h"
#include "villagers/pathfinding/AStar.h"
#include "villagers/pathfinding/AStarInterruptable.h"
#include "villagers/pathfinding/AStarOptimisationCache.h"
#include "world/time/TimeManager.h"

namespace villagertest {

using BrindleMark::NPC::NPC;
using BrindleMark::NPC::NPCManager;
using BrindleMark::NPC::NPCMovement;
using BrindleMark::NPC::NPCMovementStep;
using BrindleMark::NPC::NPCMovementStepStack;
using BrindleMark::NPC::NPCPath;
using BrindleMark::NPC::NPCRelationships;
using BrindleMark::NPC::NPCSchedule;
using BrindleMark::NPC::NPCScheduleEvent;
using BrindleMark::NPC::SceneRoute;
using BrindleMark::NPC::ScheduleEventRef;
using BrindleMark::NPC::SO_SceneRouteList;

// One string per row, so Open(3, 2) gives two rows of "...". The casts to size_t mean that neither
// size may be negative.
inline std::vector<std::string> Open(int width, int height) {
    return std::vector<std::string>(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
}

// The scene and cell come early because nearly each test needs them, while the constructor takes
// priority, day and weather first. The season is fixed to None and the arrival direction to Down,
// so a test that depends on either must build its own event.
inline ScheduleEventRef MakeEvent(int hour, int minute, SceneName scene, GridCoordinate cell, int priority = 0,
                                  int day = 0, Weather weather = Weather::None, engine::ClipRef clip = nullptr) {
    return std::make_shared<NPCScheduleEvent>(hour, minute, priority, day, weather, Season::None, scene, cell,
                                              std::move(clip), Direction::Down);
}

// A farm and a town of open 10 x 10 cells (unless a test draws its own first), the clock held
// at a chosen time, the villager manager with its finders, one villager standing in a scene,
// and a loaded gameplay scene.
class VillagerTest : public pathtest::PathGridTest {
protected:
    void SetUp() override {
        PathGridTest::SetUp();
        // The route list cache is static and outlives a single test. Clearing it here and again in
        // TearDown keeps a list parsed by one test from being handed to the next.
        SO_SceneRouteList::ClearCache();
    }
    void TearDown() override {
        SO_SceneRouteList::ClearCache();
        PathGridTest::TearDown();
    }

    void DrawScenes(const std::vector<std::string>& farm = Open(10, 10),
                    const std::vector<std::string>& town = Open(10, 10)) {
        AddScene("Scene1_Farm", farm);
        AddScene("Scene2_Town", town);
        // Tells Build that maps exist already, otherwise it would register the open defaults over
        // the test's own.
        scenesDrawn = true;
    }

    // The world up to the villager; the villager stands on the cell in the scene.
    void Build(SceneName villagerScene, engine::Vector2Int cell, const std::string& routes = "") {
        // Has to come before StartGrid, which seeds the scene records from the map assets
        // registered by then. A map added later would not be in the records.
        if (!scenesDrawn) DrawScenes();
        StartGrid();
        clock = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        // Frames ticked while a path builds must not move the game time, or the due times a test
        // expects would drift.
        clock->StopTimeFromStoryScript();
        engine::SceneManager::CreateScene("Scene1_Farm");
        engine::SceneManager::CreateScene("Scene2_Town");
        // DrawScenes registers no map for this scene, so it exists as a scene but has no cells
        // unless a test adds some.
        engine::SceneManager::CreateScene("Scene5_NorthForest");
        gridObject = engine::GameObject::Create("Grid");
        gridObject->AddComponent<engine::Grid>();

        engine::GameObject* managerObject = engine::GameObject::Create("NPCManager");
        aStar = managerObject->AddComponent<BrindleMark::AStar2D::AStar>();
        auto* cache = managerObject->AddComponent<BrindleMark::AStar2D::AStarOptimisationCache>();
        finder = managerObject->AddComponent<BrindleMark::AStar2D::AStarInterruptable>();
        // The finder's two references are set by hand before the closing Tick, so they are in
        // place when the components start and when the first path is asked for.
        finder->aStar = aStar;
        finder->aStarOptimisationCache = cache;
        manager = managerObject->AddComponent<NPCManager>();
        // Without route text the manager gets no route table. With it, the routeList member keeps
        // the asset alive, because the manager is handed only a raw pointer.
        if (!routes.empty()) {
            routeList = SO_SceneRouteList::FromJson(routes, "routes");
            manager->BuildRouteTable(routeList.get());
        }

        villagerObject = engine::GameObject::Create("Mila");
        // The half puts the villager in the middle of its cell: cell {1, 1} becomes position (1.5,
        // 1.5), which CellOf floors back to {1, 1}.
        villagerObject->transform().SetPosition(
            {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f, 0});
        auto* body = villagerObject->AddComponent<engine::Rigidbody2D>();
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        animator = villagerObject->AddComponent<engine::Animator>();
        sprite = villagerObject->AddComponent<engine::SpriteRenderer>();
        path = villagerObject->AddComponent<NPCPath>();
        movement = villagerObject->AddComponent<NPCMovement>();
        schedule = villagerObject->AddComponent<NPCSchedule>();
        relationships = villagerObject->AddComponent<NPCRelationships>();
        identity = std::make_shared<NPC_Data>();
        identity->charName = "Mila";
        relationships->npcData = identity;
        npc = villagerObject->AddComponent<NPC>();
        npc->npcMovement = movement;
        npc->npcRelationships = relationships;
        path->npcMovement = movement;
        movement->npcPath = path;
        movement->spriteRenderer = sprite;
        movement->npcCurrentScene = villagerScene;
        schedule->npcPath = path;
        // The manager searches for villagers and then registers them, so both calls must follow
        // the creation and wiring of the villager above.
        manager->FindNPCs();
        manager->RegisterNPCs();
        Tick();  // the components start
    }

    // Makes the scene active and raises the scene load events, as a switch does.
    void LoadScene(const std::string& scene, bool restoreData = false) {
        // The unload event goes out while the old scene is still active, and the load event only
        // after the switch, so a listener that asks for the active scene gets the right one in
        // both cases. The scene must have been created by Build.
        EventHandler::BeforeSceneUnloadEvent.Raise();
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(scene));
        EventHandler::CallAfterSceneLoadEvent(scene);
        if (restoreData) EventHandler::CallAfterSceneLoadAndDataRestored();
    }

    void SetClock(int hour, int minute, int second = 0) {
        // Writes the fields directly instead of advancing the clock, so a test can also jump
        // backwards.
        clock->TimeInfo().gameHour = hour;
        clock->TimeInfo().gameMinute = minute;
        clock->TimeInfo().gameSecond = second;
    }
    int64_t Now() const { return clock->GetGameTime().count(); }

    // Frames until the villager's path is built, at most a bound.
    int BuildFrames(int maxFrames = 400) {
        // Returns 0 when nothing is being built. When the bound is reached the path is still
        // building, so a caller that cares must check IsBuilding afterwards.
        int frames = 0;
        while (path->IsBuilding() && frames < maxFrames) {
            Tick();
            ++frames;
        }
        return frames;
    }

    // Dereferences path and its stack without a check, so it can be used only after Build.
    NPCMovementStepStack& Stack() { return *path->npcMovementStepStack; }
    engine::Vector2Int CellOf() const {
        const engine::Vector3 p = villagerObject->transform().position();
        // Floor and not a plain cast, since a cast rounds towards zero: x = -0.5 lies in cell -1,
        // but the cast alone would give 0.
        return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
    }

    static NPCMovementStep Step(SceneName scene, int x, int y, int64_t dueSeconds) {
        NPCMovementStep step;
        step.sceneName = scene;
        step.gridCoordinate = {x, y};
        // Wraps the time into one day, also from below zero. For -60 the remainder is -60, adding
        // a day gives 86340, and the step is due at 23:59:00.
        dueSeconds = ((dueSeconds % 86'400) + 86'400) % 86'400;
        step.hour = static_cast<int32_t>(dueSeconds / 3600);
        step.minute = static_cast<int32_t>(dueSeconds / 60 % 60);
        step.second = static_cast<int32_t>(dueSeconds % 60);
        return step;
    }
    // Turns a step back into seconds since midnight, so 1:01:01 gives 3661. It undoes Step only
    // within one day: a step made for 86405 comes back as 5.
    static int64_t Due(const NPCMovementStep& step) { return step.hour * 3600 + step.minute * 60 + step.second; }

    bool scenesDrawn = false;
    // This pointer and the ones below stay null until Build fills them.
    TimeManager* clock = nullptr;
    engine::GameObject* gridObject = nullptr;
    BrindleMark::AStar2D::AStar* aStar = nullptr;
    BrindleMark::AStar2D::AStarInterruptable* finder = nullptr;
    NPCManager* manager = nullptr;
    std::shared_ptr<SO_SceneRouteList> routeList;
    engine::GameObject* villagerObject = nullptr;
    engine::Animator* animator = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    NPCPath* path = nullptr;
    NPCMovement* movement = nullptr;
    NPCSchedule* schedule = nullptr;
    NPCRelationships* relationships = nullptr;
    std::shared_ptr<NPC_Data> identity;
    NPC* npc = nullptr;
};

}  // namespace villagertest
