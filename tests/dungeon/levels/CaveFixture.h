/*
 * Builds a small generated cave out of registered templates and gives tests the means to enter it,
 * leave it and count what it holds. SetUp registers the rooms, levels and scene, then creates the
 * clock and the dungeon manager with a fixed game date and device time. EnterCave and LeaveCave
 * swap the Cave and Forest scenes and pass the load, store and restore calls on in order.
 * LeaveCave also moves the device clock on, so the next visit happens at a different time. The
 * counting helpers read whatever is loaded at that moment.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dungeon/enemies/EnemiesFixture.h"
#include "dungeon/levels/DungeonManager.h"
#include "dungeon/levels/Generator.h"
#include "dungeon/levels/SpawnResourcesTilemap.h"
#include "platform/dungeongen/DungeonLayoutGenerator.h"
#include "platform/engine/SystemClock.h"
#include "platform/render/Grid.h"
#include "platform/render/TileAssets.h"
#include "platform/render/Tilemap.h"
#include "world/time/TimeManager.h"

namespace cavetest {

using BrindleMark::Dungeon::DungeonManager;
using BrindleMark::Dungeon::Generator;

// Two levels of four rooms. Every room is a 6 by 6 floor with one resources cell and a prop that
// always places a slime; the exit room carries a boss prop. "Cave" holds the generator, the level
// grid (Floor, Resources), the merge and the spawner (every resources cell gets a rock).
class CaveTest : public enemiestest::EnemiesTest {
protected:
    // The floor runs from cell 0 to cell 5 inclusive, which is 6 cells a side and has to match the
    // size [6, 6] given in the level data. SetUp also edits this text to make the exit room, so
    // its name and its closing brackets matter.
    static constexpr const char* kRoom = R"({"name": "Room", "components": [{"type": "Grid"}], "children": [
        {"name": "Floor", "components": [{"type": "Tilemap", "tiles": [{"tile": "Dirt", "from": [0, 0], "to": [5, 5]}]}]},
        {"name": "Resources", "components": [{"type": "Tilemap", "tiles": [{"tile": "Dirt", "cells": [[2, 3]]}]}]},
        {"name": "Spot", "position": [1, 1, 0], "components": [{"type": "RandomPrefabProp",
            "props": [{"template": "Slime"}]}]}]})";

    void SetUp() override {
        EnemiesTest::SetUp();
        engine::Content::RegisterResource("Sprites/Ground",
                                          R"({"sprites": [{"name": "dirt", "rect": [0, 0, 16, 16]}]})");
        engine::Content::RegisterResource("Tiles/Dirt", R"({"type": "Tile", "sprite": "Ground/dirt"})");
        for (const char* level : {"One", "Two"})
            engine::Content::RegisterResource(std::string("Data/Levels/") + level,
                                              R"({"mainPathLength": 4, "branchCount": 0,
                "start": [{"template": "Room", "size": [6, 6]}], "main": [{"template": "Room", "size": [6, 6]}],
                "end": [{"template": "ExitRoom", "size": [6, 6]}]})");
        engine::Content::RegisterTemplate("Room", kRoom);
        std::string exit = kRoom;
        // The 6 characters replaced are the word Room with its two quotes; the first match is the
        // name of the root object.
        exit.replace(exit.find("\"Room\""), 6, "\"ExitRoom\"");
        // The last "]}" closes the root's list of children, so the boss prop lands inside that
        // list as one more child after Spot.
        exit.insert(exit.rfind("]}"),
                    R"(, {"name": "BossSpot", "components": [{"type": "RandomPrefabBossCheckDungeonKey",
            "boss": "BossSlime", "props": [{"template": "Boss"}]}]})");
        engine::Content::RegisterTemplate("ExitRoom", exit);
        engine::Content::RegisterTemplate("Boss", R"({"name": "Boss"})");
        engine::Content::RegisterTemplate("CaveRock", R"({"name": "CaveRock", "components": [
            {"type": "InvItemObject", "item": "Stone"}, {"type": "OreHitPoints"}]})");
        // A spawn chance of 1 and a single prefab leave nothing to luck, and the level range 1 to
        // 9 covers both levels.
        engine::Content::RegisterResource("Data/Dungeon/Spawn", R"({"spawnChance": 1,
            "prefabAndProbability": [{"prefab": "CaveRock", "probability": 1, "minDungeonLevel": 1, "maxDungeonLevel": 9}]})");
        // The components refer to one another by object name or path, such as LevelGrid/Resources,
        // so renaming an object here means changing each reference to it.
        engine::Content::RegisterScene("Cave", R"({"objects": [
            {"name": "Items", "tag": "ItemsParentTransform"},
            {"name": "Dungeon", "components": [{"type": "DungeonLayoutGenerator"}]},
            {"name": "LevelGrid", "components": [{"type": "Grid"}], "children": [
                {"name": "Floor", "components": [{"type": "Tilemap"}]},
                {"name": "Resources", "components": [{"type": "Tilemap"}]}]},
            {"name": "Merge", "components": [{"type": "MergeDungeonTilemaps", "dungeonGenerator": "Dungeon",
                "mainGrid": "LevelGrid"}]},
            {"name": "Spawner", "components": [{"type": "SpawnResourcesTilemap", "itemsTransform": "Items",
                "dungeon": "Dungeon", "resourcesTilemap": "LevelGrid/Resources", "spawnInfo": "Data/Dungeon/Spawn"}]},
            {"name": "Generator", "components": [{"type": "Generator", "dungeonFlows": ["One", "Two"],
                "runtimeDungeon": "Dungeon", "spawnResources": "Spawner", "mergeDungeon": "Merge",
                "grid": "LevelGrid", "debug": true}]}]})");
        clock = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
        // Keeps the game date where SetDate puts it while the tests tick.
        clock->StopTimeFromStoryScript();
        SetDate(7, Season::Summer, 2024);
        auto* object = engine::GameObject::Create("DungeonManager");
        dungeon = object->AddComponent<DungeonManager>();
        dungeon->SetISaveableUniqueID("dungeon-manager");
        // A fixed device time makes the level seeds the same on each run; AdvanceDeviceClock moves
        // on from here.
        engine::SystemClock::SetOverride({2026, 12, 29, 10, 0, 0, 0});
    }
    void TearDown() override {
        // The override is global, so it has to be cleared or it would carry over into the next
        // test.
        engine::SystemClock::ClearOverride();
        EnemiesTest::TearDown();
    }

    void SetDate(int day, Season season, int year) {
        // Writes the clock's fields directly, so the date jumps without the time in between being
        // played through. The clock must exist by then, which is why SetUp creates it before its
        // first call.
        clock->TimeInfo().gameDay = day;
        clock->TimeInfo().gameSeason = season;
        clock->TimeInfo().gameYear = year;
    }
    // A later moment of the device clock, so that a new level gets a new seed.
    void AdvanceDeviceClock() {
        // Adds to the time now in force, so repeated calls add up: 10:00:00 becomes 10:00:37, then
        // 10:01:14.
        engine::SystemClock::SetOverrideTicks(engine::SystemClock::NowTicks() +
                                              37 * engine::SystemClock::kTicksPerSecond);
    }

    // One scene at a time besides the managers', as the game switches them.
    void EnterCave() {
        // On the first visit Forest may not be loaded, so it is unloaded only if present. A failed
        // ASSERT here ends this helper but not the test that called it.
        if (engine::SceneManager::GetSceneByName("Forest").IsValid())
            ASSERT_TRUE(TickUntilDone(engine::SceneManager::UnloadSceneAsync("Forest")));
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("Cave")));
        // The cave becomes the active scene before the load event and the restore, so both run
        // with it active.
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("Cave"));
        EventHandler::CallAfterSceneLoadEvent("Cave");
        dungeon->ISaveableRestoreScene("Cave");
        Tick();
    }
    void LeaveCave() {
        // Storing comes first, while the cave's objects still exist; after the unload there would
        // be nothing left to record.
        dungeon->ISaveableStoreScene("Cave");
        EventHandler::CallBeforeSceneUnloadEvent();
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::UnloadSceneAsync("Cave")));
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("Forest")));
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName("Forest"));
        EventHandler::CallAfterSceneLoadEvent("Forest");
        dungeon->ISaveableRestoreScene("Forest");
        AdvanceDeviceClock();
    }

    static engine::Tilemap* LevelMap(const std::string& name) {
        engine::GameObject* grid = engine::GameObject::Find("LevelGrid");
        // Gives null when the grid is absent, as after LeaveCave, and also when the grid has no
        // child of that name.
        engine::GameObject* map = grid ? grid->FindChild(name) : nullptr;
        return map ? map->GetComponent<engine::Tilemap>() : nullptr;
    }
    static std::vector<engine::Vector3Int> Painted(const std::string& name) {
        engine::Tilemap* map = LevelMap(name);
        // A missing map gives an empty list, just as an unpainted one does, so an empty result
        // alone does not prove that the level was loaded.
        return map ? map->PaintedPositions() : std::vector<engine::Vector3Int>{};
    }
    static int Slimes() {
        int count = 0;
        // Counts each enemy of whatever kind. The boss template has no components, so it is not
        // included, and a fresh level of four rooms gives 4.
        for (const auto* enemy : engine::FindObjectsOfType<enemiestest::Enemy>())
            if (!enemy->gameObject().IsBeingDestroyed()) ++count;
        return count;
    }
    static int Rocks() {
        int count = 0;
        // Counts each item object, not only CaveRock, so a loose item would add to the number.
        // Objects already marked for destruction are skipped because they can still be found until
        // they are removed.
        for (const engine::InvItemObject* item : engine::FindObjectsOfType<engine::InvItemObject>())
            if (!item->gameObject().IsBeingDestroyed()) ++count;
        return count;
    }

    // Both are owned by their game objects, so the fixture does not delete them.
    TimeManager* clock = nullptr;
    DungeonManager* dungeon = nullptr;
};

}  // namespace cavetest
