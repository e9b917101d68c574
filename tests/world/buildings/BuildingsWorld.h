/*
 * Builds a small game in memory for the building tests: persistent managers, a farm, a town, an
 * item database, and templates for a house, a coop and their interior. SetUp registers these,
 * StartGame brings the managers up through the loading screen, and the helpers then switch scenes,
 * place objects and walk the player into doors. Helpers that change scene tick until the
 * transition has ended. Names tie the pieces together, so a template, item or map renamed in one
 * text must be renamed in the others.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/save/SaveLoadManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "core/scenes/SceneTeleport.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/storage/PersistentData.h"
#include "platform/storage/PreferencesStore.h"
#include "player/Player.h"
#include "support/DataFolder.h"
#include "support/EngineFixture.h"
#include "villagers/animals/AnimalsTestKinds.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/buildings/Building.h"

namespace buildingstest {

// The scene that holds the managers. autoLoad lets a second StartGame continue from a saved file,
// and the fixed GUIDs give each manager the same id after an engine reset. SceneControllerManager
// refers to the fader by its path, UICanvas/Fader. A fade of 0.1 s is about 5 frames of 0.02 s.
inline constexpr const char* kPersistent = R"({"objects": [
  {"name": "SaveLoadManager", "components": [{"type": "SaveLoadManager", "autoLoad": true}]},
  {"name": "TimeManager", "components": [{"type": "GenerateGUID", "GUID": "6a1c0e52-0000-4000-8000-0000000000a1"}, {"type": "TimeManager"}]},
  {"name": "SceneTimeManager", "components": [{"type": "GenerateGUID", "GUID": "6a1c0e52-0000-4000-8000-0000000000a2"}, {"type": "SceneTimeManager"}]},
  {"name": "UICanvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Fader", "components": [{"type": "CanvasGroup", "alpha": 0}, {"type": "Image"}, {"type": "ScreenFader", "fadeDuration": 0.1}]}]},
  {"name": "Player", "tag": "Player", "components": [{"type": "Player"}, {"type": "BoxCollider2D", "size": [0.5, 0.5]}]},
  {"name": "StoryManager", "components": [{"type": "GenerateGUID", "GUID": "6a1c0e52-0000-4000-8000-0000000000a3"}, {"type": "StoryManager"}]},
  {"name": "GridPropertiesManager", "components": [{"type": "GenerateGUID", "GUID": "6a1c0e52-0000-4000-8000-0000000000a4"}, {"type": "GridPropertiesManager"}]},
  {"name": "BuildableItemManager", "components": [{"type": "GenerateGUID", "GUID": "6a1c0e52-0000-4000-8000-0000000000a5"}, {"type": "BuildableItemManager"}]},
  {"name": "SceneItemsManager", "components": [{"type": "GenerateGUID", "GUID": "6a1c0e52-0000-4000-8000-0000000000a6"}, {"type": "SceneItemsManager", "itemPrefab": "T_Loose"}]},
  {"name": "AnimalsManager", "components": [{"type": "GenerateGUID", "GUID": "6a1c0e52-0000-4000-8000-0000000000a7"}, {"type": "AnimalsManager"}]},
  {"name": "SceneControllerManager", "components": [{"type": "SceneControllerManager", "screenFader": "UICanvas/Fader"}]}
]})";

// Tests ask for items by name, and the Template attributes lead to templates registered under the
// same names. House and coop share the interior T_HouseInside. Size sets the cells an item takes:
// 3 by 2 for the house, 2 by 2 for the coop.
inline constexpr const char* kDatabase = R"({
  "categories": [{"id": 1, "name": "Buildable"}, {"id": 2, "name": "Building", "parents": ["Buildable"]},
                 {"id": 3, "name": "Material"}, {"id": 90, "name": "Animal"}],
  "items": [
    {"id": 301, "name": "Wood", "category": "Material"},
    {"id": 901, "name": "Test Hen", "category": "Animal", "attributes": {"AnimalEntry": {"Template": "T_HenEntry"}}},
    {"id": 201, "name": "Test House", "category": "Building", "attributes": {"Size": {"IntPair": [3, 2]},
     "BuildableItem": {"Template": "T_House"}, "BuildingInterior": {"Template": "T_HouseInside"}}},
    {"id": 202, "name": "Test Chest", "category": "Buildable", "attributes": {"Size": {"IntPair": [1, 1]}, "BuildableItem": {"Template": "T_Chest"}}},
    {"id": 203, "name": "Test Lamp", "category": "Buildable", "attributes": {"Size": {"IntPair": [1, 1]}, "BuildableItem": {"Template": "T_Lamp"}}},
    {"id": 204, "name": "Test Coop", "category": "Building", "attributes": {"Size": {"IntPair": [2, 2]},
     "BuildableItem": {"Template": "T_Coop"}, "BuildingInterior": {"Template": "T_HouseInside"}}}
  ]})";

// sceneTeleportToInside refers to the child by its name, Door. That child sits one unit below the
// coop's origin, in the row where the tests expect released animals.
inline constexpr const char* kCoop = R"({"name": "T_Coop", "components": [{"type": "GenerateGUID"},
  {"type": "BuildingCoop", "buildableType": "Coop", "itemDefinition": "Test Coop", "itemPurpose": "Building",
   "sceneTeleportToInside": "Door"}],
  "children": [{"name": "Door", "position": [0, -1, 0], "components": [
    {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "isTrigger": true, "size": [0.8, 0.5]},
    {"type": "SceneTeleport", "sceneNameGoto": "BuildingRuntimeScene", "scenePositionGoto": [3, 2, 0]}]}]})";

inline constexpr const char* kHouse = R"({"name": "T_House", "components": [{"type": "GenerateGUID"},
  {"type": "Building", "buildableType": "PlayerHouseTier1", "itemDefinition": "Test House", "itemPurpose": "Building"}],
  "children": [{"name": "Door", "position": [0, -1, 0], "components": [
    {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "isTrigger": true, "size": [0.8, 0.5]},
    {"type": "SceneTeleport", "sceneNameGoto": "BuildingRuntimeScene", "scenePositionGoto": [4, 2, 0]}]}]})";

// The tagged children are the parents for placed buildings and loose items. gridProperties gives
// the path without its ending; the map is registered as Data/Maps/TestHouseInside.json.
inline constexpr const char* kHouseInside = R"({"name": "T_HouseInside",
  "components": [{"type": "TilemapGridProperties", "gridProperties": "Data/Maps/TestHouseInside"}],
  "children": [{"name": "Buildings", "tag": "BuildingsParentTransform"}, {"name": "Items", "tag": "ItemsParentTransform"},
    {"name": "Door", "position": [4.5, 0.5, 0], "components": [
      {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "isTrigger": true, "size": [1, 0.5]},
      {"type": "SceneTeleport", "sceneNameGoto": "Scene1_Farm"}]}]})";

// Makes the map text for a square where furniture, dropped items and digging are allowed in every
// cell. The end corner is inclusive, hence side - 1: a side of 8 covers (0, 0) to (7, 7).
inline std::string Grid(const std::string& scene, int side, bool procedural) {
    const std::string last = std::to_string(side - 1);
    return R"({"sceneName": ")" + scene + R"(", "theSceneIsProceduralAndCanHaveMultipleInstances": )" +
           (procedural ? "true" : "false") + R"(, "gridWidth": )" + std::to_string(side) + R"(, "gridHeight": )" +
           std::to_string(side) + R"(, "gridPropertyList": [
      {"from": [0, 0], "to": [)" +
           last + ", " + last + R"(], "gridBoolProperty": "CanPlaceFurniture", "gridBoolValue": true},
      {"from": [0, 0], "to": [)" +
           last + ", " + last + R"(], "gridBoolProperty": "CanDropItem", "gridBoolValue": true},
      {"from": [0, 0], "to": [)" +
           last + ", " + last + R"(], "gridBoolProperty": "Diggable", "gridBoolValue": true}]})";
}

// A game with the persistent managers, a farm to build on and a house kind with an interior,
// all in memory, saving into a fresh temporary folder.
class BuildingsWorld : public testsupport::EngineTest {
protected:
    // Kept through an engine reset inside a test, so a second StartGame can find the first one's
    // save.
    std::filesystem::path folder;

    void SetUp() override {
        EngineTest::SetUp();
        folder = testsupport::FreshDataFolder("buildings");
        RegisterContent();
    }
    // The engine goes down first, while the registry and the folder still exist. The registry, the
    // folder setting and the preferences are held outside the engine, so they are cleared by hand,
    // and the files go last.
    void TearDown() override {
        EngineTest::TearDown();
        engine::InvRegistry::Reset();
        engine::PersistentData::SetFolder({});
        engine::PreferencesStore::Instance().Unload();
        std::filesystem::remove_all(folder);
    }

    // Also called by a test after Engine::Reset, so it must set up the whole world from nothing
    // each time.
    virtual void RegisterContent() {
        using engine::Content;
        engine::InvRegistry::Use(engine::InvDatabaseLoader::LoadFromText(kDatabase, "test items"));
        Content::RegisterScene("PersistentScene", kPersistent);
        Content::RegisterScene("LoadingScreenScene", R"({"objects": [{"name": "LoadingScreen"}]})");
        Content::RegisterScene("PrologueFlat", R"({"objects": [{"name": "Flat"}]})");
        Content::RegisterScene("Scene1_Farm", R"({"objects": [{"name": "Buildings", "tag": "BuildingsParentTransform"},
                                                             {"name": "Items", "tag": "ItemsParentTransform"}]})");
        Content::RegisterScene("Scene2_Town", R"({"objects": [{"name": "Square"}]})");
        Content::RegisterResource("Data/Maps/PrologueFlat.json", Grid("PrologueFlat", 4, false));
        Content::RegisterResource("Data/Maps/Scene1_Farm.json", Grid("Scene1_Farm", 30, false));
        Content::RegisterResource("Data/Maps/Scene2_Town.json", Grid("Scene2_Town", 4, false));
        // The grid names a scene of its own, yet what is built on it is saved under the building's
        // key. The cells the tests use, (2, 3) and (6, 4), lie inside its 8 by 8.
        Content::RegisterResource("Data/Maps/TestHouseInside.json", Grid("Building_House_PlayerTier1", 8, true));
        Content::RegisterTemplate("T_House", kHouse);
        Content::RegisterTemplate("T_HouseInside", kHouseInside);
        Content::RegisterTemplate("T_Coop", kCoop);
        testsupport::RegisterTestHen();
        Content::RegisterTemplate("T_Loose", R"({"name": "T_Loose", "components": [{"type": "InvItemObject"}]})");
        Content::RegisterTemplate("T_Chest", R"({"name": "T_Chest", "components": [{"type": "GenerateGUID"},
          {"type": "BuildableItemBase", "buildableType": "WoodenChest", "itemDefinition": "Test Chest"}]})");
        Content::RegisterTemplate("T_Lamp", R"({"name": "T_Lamp", "components": [{"type": "GenerateGUID"},
          {"type": "BuildableItemBase", "buildableType": "LampWithDarkWoodenBase", "itemDefinition": "Test Lamp"}]})");
        Content::RegisterResource("LocalizationFile.json", R"({"defaultLanguage": 10, "allText": [
          {"ID": "I_WoodenChest", "enumID": 400, "translations": [{"language": 10, "word": "Wooden chest"}]},
          {"ID": "I_LampWithDarkWoodenBase", "enumID": 401, "translations": [{"language": 10, "word": "Lamp\r"}]},
          {"ID": "I_Wood", "enumID": 456, "translations": [{"language": 10, "word": "Wood"}]},
          {"ID": "I_Stone", "enumID": 452, "translations": [{"language": 10, "word": "Stone"}]},
          {"ID": "cantChopBuildingCoopAnimals", "enumID": 2019, "translations": [{"language": 10, "word": "Animals live inside."}]}]})");
    }

    // Checks before each frame, so a condition that already holds costs no frame, and once more
    // after the last one. 600 frames of 0.02 s are 12 s of game time.
    static bool TickUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Tick();
        }
        return done();
    }
    static SceneControllerManager& Scenes() { return *SceneControllerManager::Instance(); }
    static BuildableItemManager& Buildables() { return *BuildableItemManager::Instance(); }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
    // Returns true at once if no transition is running, so a caller must have started one first.
    static bool Settled() {
        return TickUntil([] { return !Scenes().IsInTransition(); });
    }

    // The title's hand-over; returns once the first gameplay scene is playable.
    void StartGame() {
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("LoadingScreenScene")));
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("PersistentScene")));
        // The manager may not exist in the first frames, so the pointer is tested before it is
        // used. Playable means the data is loaded, the transition is over and the loading screen
        // is gone.
        ASSERT_TRUE(TickUntil([] {
            const auto* scenes = SceneControllerManager::Instance();
            return scenes && !scenes->WaitingForDataLoaded() && !scenes->IsInTransition() &&
                   !engine::SceneManager::IsLoaded("LoadingScreenScene");
        }));
        Tick(2);
    }
    // The default spawn lies away from the buildings the tests place, so the player does not land
    // in a door.
    void SwitchTo(SceneName scene, engine::Vector3 spawn = {20, 20, 0}) {
        Scenes().FadeAndLoadScene(scene, spawn);
        ASSERT_TRUE(Settled());
    }

    // Places an object of the item at the cell through the manager, as the construction tool does.
    static BuildableItemBase* Place(const std::string& itemName, int x, int y) {
        const auto* definition = engine::InvRegistry::GetItemDefinition(std::string_view(itemName));
        if (!definition || !definition->DefaultItem()) return nullptr;
        engine::Vector2Int size;
        const auto cells = BuildableItemManager::GetAllOccupiedTiles(size, {x, y, 0}, *definition->DefaultItem());
        return Buildables().InstantiateBuildingFromInPosition(*definition->DefaultItem(), cells, {x, y, 0},
                                                              *definition->DefaultItem());
    }

    // The player is put on the door and the trigger gets two frames to fire. The check for a
    // running transition proves that it did; without it Settled would pass with nothing having
    // happened. Afterwards, pointers into the scene that was left must be fetched again.
    static void WalkInto(const engine::GameObject& door) {
        Player::Instance()->transform().SetPosition(door.transform().position());
        Tick(2);
        ASSERT_TRUE(Scenes().IsInTransition());
        ASSERT_TRUE(Settled());
    }
    static const engine::GameObject* DoorOf(const BuildableItemBase& building) {
        const auto* door = building.GetComponentInChildren<SceneTeleport>();
        return door ? &door->gameObject() : nullptr;
    }
    // Takes the first door found in the active scene, which is unambiguous in T_HouseInside with
    // its single door. On a farm with several buildings it could be the door of any one.
    static const engine::GameObject* InteriorDoor() {
        for (SceneTeleport* door : engine::FindObjectsOfType<SceneTeleport>())
            if (door->gameObject().scene() == engine::SceneManager::GetActiveScene()) return &door->gameObject();
        return nullptr;
    }
    // With the default type this also finds buildings, which derive from BuildableItemBase. Inside
    // an interior the house itself is not counted, because it belongs to the farm scene.
    template <class T = BuildableItemBase>
    static std::vector<T*> InActiveScene() {
        std::vector<T*> found;
        for (T* b : engine::FindObjectsOfType<T>())
            if (b->gameObject().scene() == engine::SceneManager::GetActiveScene()) found.push_back(b);
        return found;
    }
};

}  // namespace buildingstest
