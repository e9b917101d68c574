/*
 * Supplies the data and fixtures that tree tests run on. The JSON texts refer to one another by
 * name: an item names its buildable template, that template names a tree kind, and the kind names
 * its stage templates, items and sprites, so a renamed string has to change everywhere. TreeTest
 * registers all of it, loads a small world with a clock and a player, and collects drops in a
 * vector. WorldTest adds a cell grid, the saveable managers and two scenes; its helpers enter a
 * scene, plant trees and leave again. The drop sink, the cell source, the tree cache and the item
 * registry are set through static calls, so each TearDown resets them for the next test.
 */
#pragma once

#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/save/GenerateGUID.h"
#include "core/types/TimeInfo.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"
#include "player/Player.h"
#include "player/stats/CharacterStats.h"
#include "support/EngineFixture.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/grid/GridPropertyDetails.h"
#include "world/grid/GridPropertyDetailsMap.h"
#include "world/time/SceneTimeManager.h"
#include "world/time/TimeManager.h"
#include "world/trees/TreeBuildableItem.h"
#include "world/trees/TreeDrops.h"
#include "world/trees/TreeInfo.h"

namespace treetest {

// One drop a tree made.
struct Drop {
    // The name of the item's definition as written in kItemDatabase, such as "Wood".
    std::string item;
    engine::Vector3 position;
    float force = 0;
};

// Crops in the tree kinds refer to these items by name. The Template of a buildable item has to be
// a name that SetUp registers: "Oak Sapling" leads to TestOak and "Apple Sapling" to TestApple.
inline const char* kItemDatabase = R"({
  "categories": [{"id": 1, "name": "Resources"}, {"id": 2, "name": "Buildable"}],
  "items": [
    {"id": 1, "name": "Wood", "category": "Resources"},
    {"id": 2, "name": "Resin", "category": "Resources"},
    {"id": 3, "name": "Apple", "category": "Resources"},
    {"id": 10, "name": "Oak Sapling", "category": "Buildable",
     "attributes": {"Size": {"IntPair": [1, 1]}, "BuildableItem": {"Template": "TestOak"}}},
    {"id": 11, "name": "Apple Sapling", "category": "Buildable",
     "attributes": {"Size": {"IntPair": [1, 1]}, "BuildableItem": {"Template": "TestApple"}}}
  ]
})";

// Four squares of 16 pixels side by side; at 16 pixels per unit each is one unit wide. SetUp
// registers the sheet as Sprites/TestTrees, and Seasons() names its sprites with the TestTrees/
// prefix.
inline const char* kSprites = R"({"pixelsPerUnit": 16, "sprites": [
  {"name": "crown_spring", "rect": [0, 0, 16, 16]}, {"name": "crown_summer", "rect": [16, 0, 16, 16]},
  {"name": "crown_autumn", "rect": [32, 0, 16, 16]}, {"name": "crown_winter", "rect": [48, 0, 16, 16]}]})";

// A bare run of JSON members, without braces or a trailing comma. The caller writes the comma
// before it and closes the stage object after it.
inline std::string Seasons() {
    return R"("spring": {"crown": "TestTrees/crown_spring"}, "summer": {"crown": "TestTrees/crown_summer"},
              "autumn": {"crown": "TestTrees/crown_autumn"}, "winter": {"crown": "TestTrees/crown_winter"})";
}

// Stage lengths 3, 5, 0: a sapling, a young tree and a grown one, the last two with stumps.
inline std::string OakKind() {
    // The first two stages have equal minimum and maximum amounts, so their yields are fixed:
    // felling the young tree is set to 2 Wood and its stump to 1 Resin. Just the grown tree has
    // ranges with a probability, for tests of the random yield.
    return R"({"treeStages": [
      {"daysLength": 3, "treeDurability": 1, "prefab": "TestStage0", "hasStump": false, "treeStumpDurability": 1,
       "stumpCrops": [{"itemDefenition": "Wood", "minAmount": 1, "maxAmount": 1}], )" +
           Seasons() + R"(},
      {"daysLength": 5, "treeDurability": 3, "prefab": "TestStage1", "hasStump": true, "treeStumpDurability": 2,
       "treeCrops": [{"itemDefenition": "Wood", "minAmount": 2, "maxAmount": 2}],
       "stumpCrops": [{"itemDefenition": "Resin", "minAmount": 1, "maxAmount": 1}], "treeExp": 5, "treeStumpExp": 2, )" +
           Seasons() + R"(},
      {"daysLength": 0, "treeDurability": 5, "prefab": "TestStage2", "hasStump": true, "treeStumpDurability": 3,
       "treeCrops": [{"itemDefenition": "Wood", "minAmount": 1, "maxAmount": 6, "probabilityToYieldEachItem": 0.5},
                     {"itemDefenition": "Resin", "minAmount": 0, "maxAmount": 3, "probabilityToYieldEachItem": 0.2}],
       "stumpCrops": [{"itemDefenition": "Wood", "minAmount": 1, "maxAmount": 1}], )" +
           Seasons() + R"(}]})";
}

// A fruit tree: two days a sapling, then grown; fruit in summer, one per 3 days, at most 2.
inline std::string AppleKind() {
    // The sapling stage lists no crops. The grown stage uses TestStage2 because that is the
    // template built with fruit positions, two of them, matching the limit of two fruits here.
    return R"({"treeStages": [
      {"daysLength": 2, "treeDurability": 1, "prefab": "TestStage0", "hasStump": false, "treeStumpDurability": 1, )" +
           Seasons() + R"(},
      {"daysLength": 0, "treeDurability": 2, "prefab": "TestStage2", "hasStump": true, "treeStumpDurability": 1,
       "treeCrops": [{"itemDefenition": "Wood", "minAmount": 1, "maxAmount": 1}], )" +
           Seasons() + R"(}],
      "summerFruit": true, "maxFuits": 2, "fruitGrowthDays": 3, "fruitPrefab": "TestFruit", "fruitDefinition": "Apple"})";
}

// Builds the template of one growth stage. The loop fills two texts in step: the list of names
// that TreeObject refers to, and the child objects with those names. For 2 positions the names are
// "F0" and "F1" and the children stand at (0, 2) and (1, 2); for 0 both texts stay empty and the
// JSON is still valid.
inline std::string StageTemplate(const std::string& name, int fruitPositions) {
    std::string positions, children;
    for (int i = 0; i < fruitPositions; ++i) {
        // The comma goes before each name but the first, so the list has none at its ends.
        positions += std::string(i ? ", " : "") + "\"F" + std::to_string(i) + "\"";
        // Here the comma is unconditional, because these children always follow the Fruit child in
        // the list.
        children += R"(, {"name": "F)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i) + ", 2, 0]}";
    }
    return R"({"name": ")" + name + R"(", "components": [
        {"type": "TreeObject", "crown": "Crown", "trunkBase": "TrunkBase", "fruitTreeInteractable": "Fruit",
         "fruitPositions": [)" +
           positions + R"(]},
        {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "Animator"}],
      "children": [
        {"name": "Crown", "position": [0, 3, 0], "components": [{"type": "SpriteRenderer"}]},
        {"name": "TrunkBase", "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [1, 0.5]}]},
        {"name": "Fruit", "components": [{"type": "CircleCollider2D", "isTrigger": true, "radius": 1.5},
            {"type": "TriggerSensor"}, {"type": "FruitTreeInteractable", "spawnPosition": "Fruit/Spawn"}],
         "children": [{"name": "Spawn", "position": [0, -1, 0]}]})" +
           children + "]}";
}

// Builds the placeable object for a tree kind. One flag picks both the tree component and its
// saver, so the two cannot be mismatched. The kind has to be a name registered under Data/Trees
// and the item one from kItemDatabase.
inline std::string TreeTemplate(const std::string& kind, bool fruit, const std::string& type, const std::string& item) {
    const std::string tree = fruit ? "TreeFruitBuildableItem" : "TreeBuildableItem";
    const std::string saver = fruit ? "TreeFruitInfoSaver" : "TreeInfoSaver";
    return R"({"components": [{"type": "GenerateGUID"},
        {"type": ")" +
           tree + R"(", "treeInfo": ")" + kind + R"(", "treeInstantiationPivot": "Pivot",
         "buildableType": ")" +
           type + R"(", "itemPurpose": "GrowableItem", "itemDefinition": ")" + item + R"("},
        {"type": ")" +
           saver + R"("}],
      "children": [{"name": "Pivot"}]})";
}

// Tree kinds, stage templates, an item database, a clock and a player with skills; drops are
// recorded instead of lying in the scene.
class TreeTest : public testsupport::EngineTest {
protected:
    // Registers the content before loading the scene, since the scene's player names the skill
    // data that is registered here.
    void SetUp() override {
        EngineTest::SetUp();
        // Drops tree kinds that an earlier test may have left in the cache, so that the texts
        // registered below are the ones read.
        TreeInfo::ClearCache();
        engine::InvRegistry::Use(engine::InvDatabaseLoader::LoadFromText(kItemDatabase, "tree test items"));
        engine::Content::RegisterResource("Sprites/TestTrees", kSprites);
        engine::Content::RegisterResource("Data/Trees/TestOak", OakKind());
        engine::Content::RegisterResource("Data/Trees/TestApple", AppleKind());
        // The experience the oak gives, 5 for the tree and 2 for the stump, is tiny beside these
        // requirements, so felling a few trees leaves a level chosen with SetLogging as it was.
        engine::Content::RegisterResource(
            "Data/Skills/Logging",
            R"({"skillName": "Logging", "requiredXpForLevel": [99999, 99999, 99999, 99999, 99999, 99999, 99999, 99999, 99999, 99999, 0]})");
        engine::Content::RegisterResource(
            "Data/Skills/Agronomy",
            R"({"skillName": "Agronomy", "requiredXpForLevel": [99999, 99999, 99999, 99999, 99999, 99999, 99999, 99999, 99999, 99999, 0]})");
        engine::Content::RegisterTemplate("TestStage0", StageTemplate("TestStage0", 0));
        engine::Content::RegisterTemplate("TestStage1", StageTemplate("TestStage1", 0));
        engine::Content::RegisterTemplate("TestStage2", StageTemplate("TestStage2", 2));
        engine::Content::RegisterTemplate("TestFruit", R"({"components": [{"type": "SpriteRenderer"}]})");
        engine::Content::RegisterTemplate("TestOak", TreeTemplate("TestOak", false, "BeechSeeds", "Oak Sapling"));
        engine::Content::RegisterTemplate("TestApple", TreeTemplate("TestApple", true, "AppleSeeds", "Apple Sapling"));
        // The sink captures this fixture, so it must be removed before the fixture is destroyed;
        // TearDown does that first.
        TreeDrops::SetSink(
            [this](const engine::InvItemDefinition& definition, const engine::Vector3& position, float force) {
                drops.push_back({definition.name(), position, force});
            });
        engine::Content::RegisterScene("TreeTestWorld", R"({"objects": [
            {"name": "TimeManager", "components": [{"type": "GenerateGUID", "GUID": "c0ffee00-0000-4000-8000-0000000000cc"},
                                                   {"type": "TimeManager"}]},
            {"name": "Player", "components": [{"type": "Player"}, {"type": "CharacterStats", "skills": [
                {"skillData": "Logging", "level": 0}, {"skillData": "Agronomy", "level": 0}]}]}]})");
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("TreeTestWorld")));
        // The instance comes from the scene just loaded, so it can't be fetched any earlier.
        clock = TimeManager::Instance();
        ASSERT_TRUE(clock);
        // The clock is stopped before the moment is set, so that tests start from 10:00 on the
        // first day of spring.
        clock->StopTimeFromStoryScript();
        SetMoment(Season::Spring, 1);
    }
    // The item registry is reset last, so the definitions outlive the objects that the base
    // fixture takes down.
    void TearDown() override {
        TreeDrops::SetSink({});
        TreeInfo::ClearCache();
        EngineTest::TearDown();
        engine::InvRegistry::Reset();
    }

    // Writes straight into the clock's own time and raises no event. The year stays as it was. To
    // let trees see a new day, a test sets the moment and then calls Midnight().
    void SetMoment(Season season, int day, int hour = 10) {
        TimeInfo& t = clock->TimeInfo();
        t.gameSeason = season;
        t.gameDay = day;
        t.gameHour = hour;
        t.gameMinute = 0;
        t.gameSecond = 0;
    }
    // Changes the skill of the live player, so it works once SetUp has loaded the world scene.
    static void SetLogging(int level) {
        BrindleMark::Stats::CharacterStats::OfPlayer()->GetSkill(SkillName::Logging).level = level;
    }
    // Raises one midnight with the clock's moment, as the clock does.
    void Midnight() { EventHandler::CallAdvanceGameDayEvent(clock->TimeInfo()); }

    // Drops in the order they were made. Nothing in the fixture empties the list during a test, so
    // a test that looks at a second harvest has to clear it or count on from the old size.
    std::vector<Drop> drops;
    TimeManager* clock = nullptr;
};

inline constexpr const char* kForest = "Scene5_NorthForest";
inline constexpr const char* kTown = "Scene2_Town";
// Cells run from 0 to 29 on both axes, 900 in all; a position such as (30, 0) has no cell.
inline constexpr int kGridSide = 30;

// Trees in scenes: the buildable manager over a grid of free cells, the scene times, a forest
// with the growables' catch-up and a town to go to.
class WorldTest : public TreeTest {
protected:
    void SetUp() override {
        TreeTest::SetUp();
        // The cell source is in place before the buildable manager is created and activated.
        FreshGrid();
        times = MakeSaveable<SceneTimeManager>("SceneTimeManager", "5ce7e000-0000-4000-8000-000000000051");
        manager = MakeSaveable<BuildableItemManager>("BuildableItemManager", "0b0b0b0b-0000-4000-8000-00000000000b");
        engine::Content::RegisterScene(kForest, ForestScene());
        engine::Content::RegisterScene(
            kTown, R"({"objects": [{"name": "TownBuildings", "tag": "BuildingsParentTransform"}]})");
    }
    void TearDown() override {
        // The source holds a shared pointer to the grid, so clearing it also lets go of the last
        // grid.
        BuildableItemManager::SetCellSource(nullptr);
        TreeTest::TearDown();
    }

    // The live grid of a freshly entered scene: its cells know nothing of the last scene's objects.
    void FreshGrid() {
        grid = std::make_shared<GridPropertyDetailsMap>();
        for (int x = 0; x < kGridSide; ++x)
            for (int y = 0; y < kGridSide; ++y) {
                auto cell = std::make_shared<GridPropertyDetails>(Vector2IntSerializable{x, y});
                cell->InitCanDropItem(true);
                cell->InitCanPlaceFurniture(true);
                grid->Set(Vector2IntSerializable{x, y}, cell);
            }
        // The lambda captures this copy and not the fixture, so a source keeps serving the grid it
        // was made for until FreshGrid installs the next one.
        auto map = grid;
        BuildableItemManager::SetCellSource([map](int32_t x, int32_t y) { return map->Get(x, y); });
    }

    // The forest's objects besides its spawner, which spawner tests add.
    virtual std::string ForestScene() const {
        return R"({"objects": [{"name": "Buildings", "tag": "BuildingsParentTransform"},
                               {"name": "Growables", "components": [{"type": "GrowableItemsGrowEveryDayManager"}]}]})";
    }

    template <class T>
    static T* MakeSaveable(const std::string& name, const std::string& id) {
        // The object stays inactive while it is put together. By the time it is activated it has
        // its fixed GUID and its component, so the component never starts up without the id its
        // saves are filed under.
        engine::GameObject* o = engine::GameObject::Create(name);
        o->SetActive(false);
        o->AddComponent<GenerateGUID>()->SetGUID(id);
        T* component = o->AddComponent<T>();
        o->SetActive(true);
        return component;
    }

    // Loads and restores a scene in the order a scene switch does.
    void EnterScene(const std::string& name) {
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync(name)));
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(name));
        EventHandler::CallAfterSceneLoadEvent(name);
        manager->ISaveableRestoreScene(name);
        times->ISaveableRestoreScene(name);
        // The later saveables come before the event below, so that its listeners find them
        // restored as well.
        RestoreLaterSaveables(name);
        EventHandler::CallAfterSceneLoadAndDataRestored();
        Tick();
    }
    virtual void RestoreLaterSaveables(const std::string& /*name*/) {}
    virtual void StoreLaterSaveables(const std::string& /*name*/) {}

    // Stores first, while the scene's objects still exist, then announces the unload and unloads.
    // The new grid comes last, so the next scene starts with free cells.
    void LeaveScene(const std::string& name) {
        manager->ISaveableStoreScene(name);
        times->ISaveableStoreScene(name);
        StoreLaterSaveables(name);
        EventHandler::CallBeforeSceneUnloadEvent();
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::UnloadSceneAsync(name)));
        FreshGrid();
    }

    // Places a sapling through the manager, then gives it an age and rebuilds it to match.
    // Plant("Oak Sapling", 5, 5, 4) asks for an oak four days old, one day more than the sapling
    // stage lasts. Returns null when nothing was built or the result is not a T, so tests should
    // assert on it.
    template <class T = TreeBuildableItem>
    T* Plant(const std::string& item, int x, int y, int daysOld) {
        // The item must be a name in kItemDatabase, since the definition found is used at once.
        const engine::InvItem& sapling = *engine::InvRegistry::GetItemDefinition(std::string_view(item))->DefaultItem();
        engine::Vector2Int size;
        const auto cells = BuildableItemManager::GetAllOccupiedTiles(size, {x, y, 0}, sapling);
        T* tree = dynamic_cast<T*>(manager->InstantiateBuildingFromInPosition(sapling, cells, {x, y, 0}));
        if (!tree) return nullptr;
        // The age has to be set before SetTree, which brings the tree into line with it.
        tree->SetDaysOld(daysOld);
        tree->SetTree();
        return tree;
    }

    std::vector<TreeBuildableItem*> Trees() const {
        std::vector<TreeBuildableItem*> out;
        for (auto* b : manager->FindAllBuildingsByPurpose(BuildableItemPurpose::GrowableItem))
            if (auto* tree = dynamic_cast<TreeBuildableItem*>(b)) out.push_back(tree);
        return out;
    }

    // Shared with the current cell source, so a change made to a cell here is what the manager
    // sees. After LeaveScene it is a new grid, and cells kept from before belong to the old one.
    std::shared_ptr<GridPropertyDetailsMap> grid;
    SceneTimeManager* times = nullptr;
    BuildableItemManager* manager = nullptr;
};

}  // namespace treetest
