/*
 * Builds a GridPropertiesManager from small maps registered as resources and checks how the state
 * of each ground cell moves between a scene's save record, the live grid and the saved strings.
 * Restoring a scene makes its record's cells the live grid, storing writes them to strings, and
 * the nightly update walks the records of all scenes, entered or not. The order of restore, edit,
 * update and store therefore decides what each test sees. Separate tests cover the dungeon's
 * temporary grid and the table of dug-ground tiles. A last fixture plays the shipped game from its
 * title screen and follows one crop through nights and a save.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/save/SaveFileFormat.h"
#include "core/save/SaveLoadManager.h"
#include "core/scenes/SceneControllerManager.h"
#include "core/scenes/TitleScreenMenu.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/render/Grid.h"
#include "platform/render/Tile.h"
#include "platform/render/Tilemap.h"
#include "platform/storage/PersistentData.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/Button.h"
#include "player/Player.h"
#include "player/stats/CharacterStats.h"
#include "support/TestPaths.h"
#include "tests/support/DataFolder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/WalkOut.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/grid/GridSaveStrings.h"
#include "world/grid/ground/Plant.h"
#include "world/time/TimeManager.h"
#include "world/weather/WeatherManager.h"

namespace {

using engine::GameObject;
using Cell = std::shared_ptr<GridPropertyDetails>;

// A farm with a diggable row (0..3, 0) and a plain cell (0, 1) that takes furniture; a town
// without diggable or furniture cells; a hothouse kind of interior; a prologue never saved.
constexpr const char* kFarm = R"({"sceneName": "Scene1_Farm", "gridWidth": 4, "gridHeight": 2,
  "gridPropertyList": [
    {"from": [0, 0], "to": [3, 0], "gridBoolProperty": "Diggable", "gridBoolValue": true},
    {"from": [0, 0], "to": [3, 0], "gridBoolProperty": "CanDropItem", "gridBoolValue": true},
    {"x": 0, "y": 1, "gridBoolProperty": "CanPlaceFurniture", "gridBoolValue": true}]})";
constexpr const char* kTown = R"({"sceneName": "Scene2_Town", "noDiggableTiles": true, "noFurnitureTiles": true,
  "gridPropertyList": [{"from": [0, 0], "to": [1, 0], "gridBoolProperty": "CanDropItem", "gridBoolValue": true}]})";
// Each placed building of this kind has a key of its own, so seeding makes no record under the
// bare scene name. A from/to range includes both ends: [0, 0] to [1, 0] is two cells, which is why
// the strings of this interior hold two entries.
constexpr const char* kHothouse = R"({"sceneName": "Building_Hothouse",
  "theSceneIsProceduralAndCanHaveMultipleInstances": true,
  "gridPropertyList": [{"from": [0, 0], "to": [1, 0], "gridBoolProperty": "Diggable", "gridBoolValue": true}]})";
constexpr const char* kPrologue = R"({"sceneName": "PrologueFlat", "noTilesToSave": true, "noDiggableTiles": true,
  "gridPropertyList": [{"x": 2, "y": 2, "gridBoolProperty": "CanDropItem", "gridBoolValue": true}]})";

// The key of one instance of the interior. Its middle part is the sceneName of the hothouse map
// above, while the whole string is what its record is filed under.
const std::string kHothouseKey = "Scene1_Farm | Building_Hothouse | 12 5 0";

class GridPropertiesManagerTest : public testsupport::EngineTest {
protected:
    // The maps have to be registered before the manager is made, because MakeManager seeds the
    // records from them at once.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Content::RegisterResource("Data/Maps/Scene1_Farm.json", kFarm);
        engine::Content::RegisterResource("Data/Maps/Scene2_Town.json", kTown);
        engine::Content::RegisterResource("Data/Maps/Building_Hothouse.json", kHothouse);
        engine::Content::RegisterResource("Data/Maps/PrologueFlat.json", kPrologue);
        manager = MakeManager();
    }

    static GridPropertiesManager* MakeManager() {
        auto* manager = GameObject::Create("GridPropertiesManager")->AddComponent<GridPropertiesManager>();
        // The same id is the key under which the save test files this manager's data. A manager
        // made after an engine reset must carry it again to find its records in the loaded save.
        manager->SetISaveableUniqueID("grid-manager");
        manager->InitialiseGridProperties();
        return manager;
    }

    // The record's cell, as the daily update sees it.
    Cell RecordCell(const std::string& key, int x, int y) {
        // Gives null both when the scene has no record and when the record has no cell map, so
        // tests assert the cell before using it.
        SceneSave* record = manager->GetSceneSave(key);
        return record && record->gridPropertyDetailsDictionary ? record->gridPropertyDetailsDictionary->Get(x, y)
                                                               : nullptr;
    }

    void SetRain(bool rain) {
        // The weather object is made on first use, so tests that never call this run without one.
        // After an engine reset the pointer must be set to null, or this would write to an object
        // of the old engine.
        if (!weather) weather = GameObject::Create("WeatherManager")->AddComponent<WeatherManager>();
        weather->currentWeather = rain ? Weather::HeavyRain : Weather::Dry;
    }

    // Agronomy 23 makes the chance of a second day above 1: a watered crop always grows twice.
    static void GivePlayerAgronomy(int level) {
        // The player belongs to the current engine, so a test that resets the engine has to call
        // this again before the next night.
        GameObject* object = GameObject::Create("Player");
        object->AddComponent<Player>();
        auto* stats = object->AddComponent<BrindleMark::Stats::CharacterStats>();
        Skill agronomy;
        agronomy.level = level;
        agronomy.skillData = std::make_shared<SO_SkillData>(SO_SkillData{SkillName::Agronomy, "", ""});
        stats->SetSkills({agronomy});
    }

    // Stands in a hothouse for a moment: its cells become the live grid and are stored under
    // its key; then the farm is entered again.
    void MakeHothouseRecord() {
        manager->ISaveableRestoreScene(kHothouseKey);  // no record yet: no live grid
        auto map = SO_GridProperties::FillPropertiesDictionary(*SO_GridProperties::FromJson(kHothouse, "test"));
        // With no live grid at the start, the cells set here are the only ones in the grid that
        // gets stored. If the farm were still live they would be written over its cells instead.
        map->ForEach([&](const Vector2IntSerializable& c, const Cell& cell) {
            manager->SetGridPropertyDetails(c.x, c.y, cell);
        });
        manager->ISaveableStoreScene(kHothouseKey);
        // Going back to the farm leaves the hothouse as a record only, which is the state in which
        // the nightly update must still reach it.
        manager->ISaveableRestoreScene("Scene1_Farm");
    }

    GridPropertiesManager* manager = nullptr;
    WeatherManager* weather = nullptr;
};

TEST_F(GridPropertiesManagerTest, SeedingGivesEveryAuthoredSceneARecordSharingItsAuthoredMap) {
    for (const char* scene : {"Scene1_Farm", "Scene2_Town", "PrologueFlat"}) {
        SceneSave* record = manager->GetSceneSave(scene);
        ASSERT_NE(record, nullptr) << scene;
        ASSERT_TRUE(record->gridPropertyDetailsDictionary) << scene;
        EXPECT_TRUE(record->boolDictionary->Find("isFirstTimeSceneLoaded") &&
                    *record->boolDictionary->Find("isFirstTimeSceneLoaded"));
    }
    // The hothouse map is registered like the others, but it only describes a kind of building.
    // Records for it appear once an instance has been stored under its full key.
    EXPECT_EQ(manager->GetSceneSave("Building_Hothouse"), nullptr);
    EXPECT_EQ(manager->GetSceneSave(kHothouseKey), nullptr);
    EXPECT_FALSE(manager->DoesBuildingContainsPlants(kHothouseKey));  // never visited

    // Without a scene controller no scene is current: there is no live grid until a restore.
    EXPECT_EQ(manager->GetGridPropertyDetails(0, 0), nullptr);
    manager->ISaveableRestoreScene("Scene1_Farm");
    const Cell cell = manager->GetGridPropertyDetails(2, 0);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->IsDiggableInitial && cell->isDiggable && cell->canDropItem);
    // A position that the map does not author has no cell at all, so callers get null and not a
    // cell with every flag off.
    EXPECT_EQ(manager->GetGridPropertyDetails(9, 9), nullptr);
    EXPECT_FALSE(manager->IsFirstTimeSceneLoaded());
}

TEST_F(GridPropertiesManagerTest, RestoreSharesTheLiveGridWithTheRecordAndStoresAreRepeatable) {
    manager->ISaveableRestoreScene("Scene1_Farm");
    const Cell cell = manager->GetGridPropertyDetails(1, 0);
    cell->daysSinceDug = 0;
    // The crop is dry, and a dry crop grows exactly one day, so the count of 1 below does not
    // depend on chance or on a player being present.
    cell->plant = {1034, 0, false};
    // The record's map is the live grid: the night's growth reaches what the player sees.
    EXPECT_EQ(RecordCell("Scene1_Farm", 1, 0), cell);
    manager->UpdateGridProperties(true);
    EXPECT_EQ(cell->plant.growthDays, 1);

    manager->ISaveableStoreScene("Scene1_Farm");
    // This is a copy of the dictionary, not a reference. With a reference the second store would
    // be compared with itself and the check could not fail.
    const auto first = *manager->GetSceneSave("Scene1_Farm")->stringDictionary;
    manager->ISaveableStoreScene("Scene1_Farm");
    EXPECT_TRUE(first == *manager->GetSceneSave("Scene1_Farm")->stringDictionary);
    // One entry for each of the farm's five cells, each closed by a comma. Cell (1, 0) is the
    // second entry and holds the plant's code, its growth days and a dash for not withered, while
    // a question mark stands for a cell without a plant.
    EXPECT_EQ(*first.Find("gpd"), "?,1034|1|-,?,?,?,");
    EXPECT_FALSE(*manager->GetSceneSave("Scene1_Farm")->boolDictionary->Find("isFirstTimeSceneLoaded"));

    // A restore reads the strings back into new cells, and the record follows.
    manager->ISaveableRestoreScene("Scene1_Farm");
    const Cell restored = manager->GetGridPropertyDetails(1, 0);
    // The old cell is still held here, so its address cannot be reused and the comparison is
    // reliable. Cell pointers taken before a restore no longer refer to the grid the player sees.
    EXPECT_NE(restored, cell);
    EXPECT_EQ(restored->plant, (PlantDetails{1034, 1, false}));
    EXPECT_EQ(RecordCell("Scene1_Farm", 1, 0), restored);
}

TEST_F(GridPropertiesManagerTest, StoreWithoutALiveGridKeepsTheRecord) {
    manager->ISaveableRestoreScene("NoSuchScene");  // no record: no live grid
    EXPECT_EQ(manager->GridPropertyDictionary(), nullptr);
    // The address of the map is kept, so the check below also notices a store that swaps in
    // another map with equal contents.
    const auto* before = manager->GetSceneSave("Scene1_Farm")->gridPropertyDetailsDictionary.get();
    // The capture opens after the restore, so the message looked for can only come from the store.
    engine::LogCapture cap;
    manager->ISaveableStoreScene("Scene1_Farm");
    EXPECT_EQ(manager->GetSceneSave("Scene1_Farm")->gridPropertyDetailsDictionary.get(), before);
    EXPECT_TRUE(cap.Contains("no grid to store"));
}

// One night for one cell. The cell is cleared to undug, dry and unplanted before setUp runs, so a
// case only sets what differs from that. In the day counters -1 means not dug or not watered, and
// 0 means done today.
struct DayCase {
    const char* name;
    std::string scene;
    int x, y;
    std::function<void(GridPropertyDetails&)> setUp;
    bool rain;
    int32_t watered;     // daysSinceWatered after the night
    int32_t growthDays;  // plant.growthDays after the night
};

TEST_F(GridPropertiesManagerTest, TheNightGrowsWatersAndDriesEveryScenesCells) {
    // Level 23 takes chance out of the growth, so the table can state exact day counts for watered
    // crops.
    GivePlayerAgronomy(23);
    MakeHothouseRecord();
    // The farm is the active scene; the town and hothouse were never entered (seeded records).
    const auto dug = [](GridPropertyDetails& c) { c.daysSinceDug = 0; };
    const auto dugWatered = [](GridPropertyDetails& c) { c.daysSinceDug = 0, c.daysSinceWatered = 0; };
    const auto crop = [](int32_t days, bool watered) {
        // The days and the watered flag are captured by value, because the returned function is
        // stored in the table and runs after this call has ended.
        return [=](GridPropertyDetails& c) {
            c.daysSinceDug = 0;
            c.daysSinceWatered = watered ? 0 : -1;
            c.plant = {1034, days, false};
        };
    };
    // Reading one row: the watered farm crop starts at day 2 with daysSinceWatered 0. The dry
    // night adds one day for the night and one for the watering, which gives 4, and the soil goes
    // back to -1. The same kind of crop in rain grows two days as well, but its soil ends at 0
    // again. A growth count of -1 marks a harvested plant and stays as it is.
    const std::vector<DayCase> cases = {
        {"dug dry field, rain", "Scene1_Farm", 0, 0, dug, true, 0, 0},
        {"watered field, dry night", "Scene1_Farm", 0, 0, dugWatered, false, -1, 0},
        {"undug field, rain", "Scene1_Farm", 0, 0, [](GridPropertyDetails&) {}, true, -1, 0},
        {"dry crop grows one day", "Scene1_Farm", 1, 0, crop(2, false), false, -1, 3},
        {"watered crop grows two days", "Scene1_Farm", 1, 0, crop(2, true), false, -1, 4},
        {"watered crop in rain stays watered", "Scene1_Farm", 1, 0, crop(0, true), true, 0, 2},
        {"harvested crop does not grow", "Scene1_Farm", 1, 0, crop(-1, false), false, -1, -1},
        {"withered crop still counts days", "Scene1_Farm", 2, 0,
         [](GridPropertyDetails& c) {
             c.daysSinceDug = 0, c.plant = {1034, 5, true};
         },
         false, -1, 6},
        {"cell not authored diggable is left alone", "Scene1_Farm", 0, 1,
         [](GridPropertyDetails& c) {
             c.daysSinceDug = 0, c.daysSinceWatered = 0, c.plant = {1034, 1, false};
         },
         false, 0, 1},
        {"interior never gets rain", kHothouseKey, 0, 0, dug, true, -1, 0},
        {"interior crop dries and grows", kHothouseKey, 1, 0, crop(1, true), true, -1, 3},
        {"scene without diggable cells is passed by", "Scene2_Town", 0, 0, dugWatered, false, 0, 0},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Taking the cell from the record lets one loop serve the active farm, the stored hothouse
        // and the town that was never entered.
        const Cell cell = RecordCell(c.scene, c.x, c.y);
        ASSERT_TRUE(cell);
        // Cases reuse cells, and each update runs over the cells of all scenes, so what earlier
        // rows left behind has to be cleared first. The authored flags are kept, since the rows
        // about undiggable cells depend on them.
        cell->daysSinceDug = -1, cell->daysSinceWatered = -1, cell->plant = PlantDetails::None;
        c.setUp(*cell);
        SetRain(c.rain);
        manager->UpdateGridProperties(true);
        // The pointer was taken before the update, so these checks also need the update to change
        // cells in place. If it put new cells into the map, the old values would be read here.
        EXPECT_EQ(cell->daysSinceWatered, c.watered);
        EXPECT_EQ(cell->plant.growthDays, c.growthDays);
    }
    // The interior crop row left a plant in cell (1, 0), and the hothouse is found to contain
    // plants although it is not the active scene.
    EXPECT_TRUE(manager->DoesBuildingContainsPlants(kHothouseKey));
}

TEST_F(GridPropertiesManagerTest, TheUpdateDuringALoadOnlyRewritesAndDrawsNothingNew) {
    const Cell cell = RecordCell("Scene1_Farm", 1, 0);
    cell->daysSinceDug = 0, cell->daysSinceWatered = 0, cell->plant = {1034, 2, false};
    // The seed is set, the next value is read, and the seed is set again. If the update drew even
    // one number, the value read after it would no longer match. A watered crop is used because
    // its second day of growth is what chance decides on a real night.
    engine::Random::InitState(7);
    const float expectedNext = engine::Random::value();
    engine::Random::InitState(7);
    SetRain(false);
    manager->UpdateGridProperties(false);
    EXPECT_EQ(cell->daysSinceWatered, 0);
    EXPECT_EQ(cell->plant.growthDays, 2);
    EXPECT_FLOAT_EQ(engine::Random::value(), expectedNext);  // no draw was made
    // The second of the five entries belongs to cell (1, 0), the one watered above. The strings
    // are rewritten even though the farm was not restored in this test.
    EXPECT_EQ(*manager->GetSceneSave("Scene1_Farm")->stringDictionary->Find("gdw"), "-1,0,-1,-1,-1,");
}

TEST_F(GridPropertiesManagerTest, RecordsLoadedFromTheFileTakePartInTheNextNight) {
    GivePlayerAgronomy(23);
    MakeHothouseRecord();
    // Plant the farm (active) and the hothouse, and water the farm's crop.
    manager->ISaveableRestoreScene("Scene1_Farm");
    const Cell farm = manager->GetGridPropertyDetails(1, 0);
    farm->daysSinceDug = 0, farm->daysSinceWatered = 0, farm->plant = {1034, 0, false};
    RecordCell(kHothouseKey, 0, 0)->daysSinceDug = 0;
    RecordCell(kHothouseKey, 0, 0)->plant = {1034, 3, false};
    // The hothouse was stored before its crop was planted, so its strings lack the crop until this
    // call. Passing false rewrites them without letting a night pass, which keeps the crop at 3
    // days.
    manager->UpdateGridProperties(false);  // writes the hothouse record's strings

    // Through the real file format: cell maps are never written.
    GameSave save;
    save.gameObjectData.Set("grid-manager", manager->ISaveableSave());
    const auto bytes = SaveFileFormat::Write(save);
    ASSERT_TRUE(bytes) << bytes.Error();
    auto loaded = SaveFileFormat::Read(*bytes);
    ASSERT_TRUE(loaded) << loaded.Error();

    engine::Engine::Reset();
    manager = MakeManager();
    // The reset ends the life of the old weather object, so the pointer is dropped. The manager
    // and the player are made anew for the same reason.
    weather = nullptr;
    GivePlayerAgronomy(23);
    manager->ISaveableLoad(**loaded);
    ASSERT_TRUE(manager->GetSceneSave(kHothouseKey));
    // The file carries strings only, so a cell map being present means that loading rebuilt it.
    // Without it the hothouse would miss the night, as nobody has entered it.
    ASSERT_TRUE(manager->GetSceneSave(kHothouseKey)->gridPropertyDetailsDictionary);
    EXPECT_TRUE(manager->DoesBuildingContainsPlants(kHothouseKey));

    // The active scene (restored by name) and the hothouse, not yet entered, both grow.
    manager->ISaveableRestoreScene("Scene1_Farm");
    manager->UpdateGridProperties(true);
    // The farm crop was watered, so it goes from 0 to 2 and its soil dries. The hothouse crop was
    // dry, so it goes from 3 to 4.
    EXPECT_EQ(manager->GetGridPropertyDetails(1, 0)->plant.growthDays, 2);
    EXPECT_EQ(manager->GetGridPropertyDetails(1, 0)->daysSinceWatered, -1);
    EXPECT_EQ(RecordCell(kHothouseKey, 0, 0)->plant.growthDays, 4);
    EXPECT_EQ(*manager->GetSceneSave(kHothouseKey)->stringDictionary->Find("gpd"), "1034|4|-,?,");
}

TEST_F(GridPropertiesManagerTest, ScenesWithoutSavedTilesKeepTheirChangesInMemoryOnly) {
    manager->ISaveableRestoreScene("PrologueFlat");
    const Cell cell = manager->GetGridPropertyDetails(2, 2);
    ASSERT_TRUE(cell);
    // The live grid is the cached authored map itself and not a copy, so an edit to a cell lasts
    // through leaving and coming back while this manager lives.
    EXPECT_EQ(manager->GridPropertyDictionary(),
              manager->TryToGetGridPropertiesFromGridPropertyDictionaryInitialCache("PrologueFlat"));
    cell->canDropItem = false;
    manager->ISaveableStoreScene("PrologueFlat");
    // A scene with noTilesToSave gets no strings at all when it is stored, so there is nothing of
    // it for a save file to carry.
    EXPECT_FALSE(manager->GetSceneSave("PrologueFlat")->stringDictionary);
    manager->ISaveableRestoreScene("Scene1_Farm");
    manager->ISaveableRestoreScene("PrologueFlat");
    EXPECT_FALSE(manager->GetGridPropertyDetails(2, 2)->canDropItem);
    EXPECT_EQ(manager->TryToGetGridPropertiesFromGridPropertyDictionaryInitialCache("Scene1_Farm"), nullptr);
}

TEST_F(GridPropertiesManagerTest, AssetsDimensionsAndFurnitureArea) {
    engine::Vector2Int size, origin;
    EXPECT_TRUE(manager->GetGridDimensions(SceneName::Scene1_Farm, size, origin));
    EXPECT_EQ(size, (engine::Vector2Int{4, 2}));
    EXPECT_FALSE(manager->GetGridDimensions(SceneName::WitchHouse, size, origin));
    // The output still held 4 by 2 from the call before, so a failed lookup has to reset it and
    // not leave the old size in place.
    EXPECT_EQ(size, (engine::Vector2Int{0, 0}));

    // Each flag starts as the opposite of what the town should give, so a flag that is never
    // written makes the check fail.
    bool noDig = false, noFurniture = false, noSave = true;
    GridPropertiesManager::AssetPtr asset;
    manager->GetTileInfoForScene("Scene2_Town", noDig, noFurniture, noSave, asset);
    EXPECT_TRUE(noDig && noFurniture && !noSave && asset);
    // The flags and the asset still hold the town's values here. An unknown key must clear all of
    // them, or a caller would treat the scene as if it had the town's settings.
    manager->GetTileInfoForScene("Unknown | Thing", noDig, noFurniture, noSave, asset);
    EXPECT_FALSE(noDig || noFurniture || noSave || asset);

    // A 4 x 3 block of furniture cells reports (3, 2): the far corner's row and column are not counted.
    manager->ISaveableRestoreScene("Scene2_Town");
    // The getter hands out a read-only map, while this overload of SetGridPropertyDetails needs
    // one it can write to. The town's map has no furniture cells, so the block added here is the
    // whole area.
    auto* live = const_cast<GridPropertyDetailsMap*>(manager->GridPropertyDictionary().get());
    for (int x = 5; x < 9; ++x)
        for (int y = 1; y < 4; ++y) {
            auto cell = std::make_shared<GridPropertyDetails>();
            cell->canPlaceFurniture = true;
            manager->SetGridPropertyDetails(x, y, cell, *live);
        }
    EXPECT_TRUE(manager->GetGridDimensionsForFurniture(SceneName::Scene2_Town, size, origin));
    // The size is the far corner minus the near one: x runs from 5 to 8, which gives 3, and y from
    // 1 to 3, which gives 2.
    EXPECT_EQ(size, (engine::Vector2Int{3, 2}));
    EXPECT_EQ(origin, (engine::Vector2Int{5, 1}));
    // Served from the cache: later changes do not move it.
    manager->GetGridPropertyDetails(5, 1)->canPlaceFurniture = false;
    EXPECT_TRUE(manager->GetGridDimensionsForFurniture(SceneName::Scene2_Town, size, origin));
    EXPECT_EQ(origin, (engine::Vector2Int{5, 1}));

    manager->ISaveableRestoreScene("Scene1_Farm");
    // The farm's only furniture cell is switched off before its area is first asked for, as an
    // area that has been found would be served from the cache.
    manager->GetGridPropertyDetails(0, 1)->canPlaceFurniture = false;
    // Asked twice, because the answer that there is no area must stay the same on a repeated call.
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(manager->GetGridDimensionsForFurniture(SceneName::Scene1_Farm, size, origin));
}

TEST_F(GridPropertiesManagerTest, RemovedBuildingsLoseTheirInteriorRecord) {
    MakeHothouseRecord();
    ASSERT_TRUE(manager->GetSceneSave(kHothouseKey));
    // The record exists but its cells are bare, so having a record is not enough to count as
    // containing plants.
    EXPECT_FALSE(manager->DoesBuildingContainsPlants(kHothouseKey));
    manager->RemoveProceduralBuildingGridProperties(kHothouseKey);
    EXPECT_EQ(manager->GetSceneSave(kHothouseKey), nullptr);
    manager->RemoveProceduralBuildingGridProperties(kHothouseKey);  // already gone: nothing happens
}

TEST_F(GridPropertiesManagerTest, TheDungeonGridComesFromItsDropTilemapAndIsNeverStored) {
    auto* dungeon = GameObject::Create("DungeonManager")->AddComponent<BrindleMark::Dungeon::DungeonManager>();
    GameObject* gridObject = GameObject::Create("Grid");
    manager->SetGrid(gridObject->AddComponent<engine::Grid>());
    GameObject* floor = GameObject::Create("Floor");
    floor->SetParent(gridObject, false);
    // The tag tells which property the tilemap's tiles stand for. The tilemap sits below the grid
    // object given to the manager.
    floor->SetTag("BoolCanDropItem");
    auto* tilemap = floor->AddComponent<engine::Tilemap>();
    const auto tile = std::make_shared<engine::Tile>();
    // The two tiles leave a gap at x = 3, so the test can tell a grid made from tiles from one
    // that fills the whole rectangle around them.
    for (const engine::Vector3Int cell : {engine::Vector3Int{2, 3, 0}, engine::Vector3Int{4, 3, 0}})
        tilemap->SetTile(cell, tile);

    // The flag is set before the restore, because restoring while in the dungeon makes the manager
    // listen for the end of generation. The grid is then built when that event is raised.
    dungeon->isInDungeon = true;
    manager->ISaveableRestoreScene("Scene4_Dungeon");
    EventHandler::CallDungeonGenerationFinished();
    const Cell cell = manager->GetGridPropertyDetails(4, 3);
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->canDropItem);
    EXPECT_FALSE(cell->isDiggable || cell->canPlaceFurniture || cell->isPath || cell->isNPCObstacle);
    EXPECT_EQ(manager->GetGridPropertyDetails(3, 3), nullptr);
    // The origin is the smallest x that has a tile, here 2 out of 2 and 4.
    EXPECT_EQ(manager->so_runtimeDungeonGridProperties->originX, 2);
    manager->ISaveableStoreScene("Scene4_Dungeon");
    EXPECT_EQ(manager->GetSceneSave("Scene4_Dungeon"), nullptr);

    // Leaving the dungeon stops listening and empties the dungeon's asset.
    dungeon->isInDungeon = false;
    manager->ISaveableRestoreScene("Scene1_Farm");
    EXPECT_TRUE(manager->so_runtimeDungeonGridProperties->gridPropertyList.empty());
    engine::LogCapture cap;
    EventHandler::CallDungeonGenerationFinished();
    EXPECT_FALSE(cap.Contains("The method must work only in dungeon."));
    // Calling the method directly shows that the message does appear outside the dungeon. Its
    // absence after the event therefore means that the manager was no longer listening.
    manager->GenerateTemporaryGridPropertyDictionaryForDungeon();
    EXPECT_TRUE(cap.Contains("Something wrong because we here. The method must work only in dungeon."));
}

TEST(GridAutotileTable, CornersCountOnlyWithBothEdges) {
    const auto table = GridPropertiesManager::FillDugTileToGetSpriteIndexDictionary();
    // The bits 2, 8, 16 and 64 are edges, and 1, 4, 32 and 128 are corners. Corner 128 lies
    // between edges 64 and 16: mask 208 (128 + 64 + 16) gives tile 11 and not the 36 of mask 80,
    // while mask 130 (128 + 2) gives the same tile 0 as mask 2.
    const struct {
        uint8_t mask;
        uint8_t tile;
    } cases[] = {{0, 15},  {255, 6},           {127, 25}, {130, 0},        {2, 0},
                 {80, 36}, {208, 11},          {128, 15}, {16 | 2 | 4, 3}, {16 | 2 | 1, 32},
                 {90, 20}, {90 | 128 | 1, 22}, {222, 46}, {8 | 32, 12}};
    for (const auto& c : cases) EXPECT_EQ(table[c.mask], c.tile) << "mask " << int(c.mask);
    // Every tile index is reached, and no mask gives anything else.
    std::vector<bool> seen(47, false);
    for (const uint8_t tile : table) {
        // This has to stop the test at once, because a larger index would write past the end of
        // the vector on the next line.
        ASSERT_LT(tile, 47);
        seen[tile] = true;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), false), 0);
    // The first element becomes the highest bit: index 0 adds 128 and index 6 adds 2, which makes
    // 130.
    EXPECT_EQ(GridPropertiesManager::ConvertBoolArrayToByte({true, false, false, false, false, false, true, false}),
              130);
}

// The shipped game, driven headless from its title screen.
class GridGameRunTest : public testsupport::EngineTest {
protected:
    std::filesystem::path folder;

    // These tests read the shipped content and not registered maps. Each gets a fresh data folder,
    // so a save from an earlier run cannot be picked up.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Content::SetRoot(testsupport::ContentDir());
        engine::InvRegistry::Reset();
        folder = testsupport::FreshDataFolder("grid-run");
    }
    // The folder is deleted only after the engine is torn down, the data path is cleared and the
    // preferences are unloaded, so none of them still points at it.
    void TearDown() override {
        EngineTest::TearDown();
        engine::PersistentData::SetFolder({});
        engine::PreferencesStore::Instance().Unload();
        std::filesystem::remove_all(folder);
        engine::InvRegistry::Reset();
    }

    testsupport::WalkingOut walking;

    // A new game plays on from the flat to the farm as the game's runs play it.
    bool TickUntil(const std::function<bool()>& done, int maxFrames = 1500) {
        return walking.TickUntil(done, maxFrames);
    }
    // The active scene's name alone is not enough. The farm can be active while a transition runs
    // or while the loading or title scene is still loaded, and a test acting then would not yet be
    // in normal play.
    static bool OnTheFarm() {
        const SceneControllerManager* scenes = SceneControllerManager::Instance();
        return scenes && !scenes->IsInTransition() && engine::SceneManager::GetActiveScene().name() == "Scene1_Farm" &&
               !engine::SceneManager::IsLoaded("LoadingScreenScene") &&
               !engine::SceneManager::IsLoaded("TitleScreenScene");
    }
    // True only means that the button took the click; callers still have to tick until the farm is
    // reached. The engine is reset first, so pointers taken from an earlier run must be fetched
    // again.
    static bool StartFromTitle(bool continueGame) {
        engine::Engine::Reset();
        if (!TickUntilDone(engine::SceneManager::LoadSceneAsync("TitleScreenScene"))) return false;
        Tick();
        auto* title = engine::FindObjectOfType<TitleScreenMenu>();
        if (!title) return false;
        return continueGame ? title->continueButton->Click() : title->newGameButton->Click();
    }
    // The day step passes midnight awake: the shipped player would otherwise fall asleep there and
    // wait for the sleep screen's choice.
    static void NextDay() {
        if (Player* player = Player::Instance())
            if (player->sleepingBehavior) player->sleepingBehavior->forceToSleepAtTheEndOfTheDay = false;
        TimeManager::Instance()->TestAdvanceGameDay();
        Tick();
    }
};

TEST_F(GridGameRunTest, AFieldCellIsDugWateredAndPlantedAndItsCropGrowsAcrossASave) {
    ASSERT_TRUE(StartFromTitle(false));
    ASSERT_TRUE(TickUntil(OnTheFarm));
    auto* grid = GridPropertiesManager::Instance();
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->GroundDecoration1(), nullptr);

    // What the hoe, the watering can and the seeds do to a cell of the field.
    auto cell = grid->GetGridPropertyDetails(18, 5);
    ASSERT_TRUE(cell && cell->isDiggable);
    // The steps follow the order of play, dug, then watered, then planted, and CanPlantSeed is
    // asked between them. Changing a cell does not draw it, so each step also calls its display
    // method.
    cell->daysSinceDug = 0;
    grid->SetGridPropertyDetails(18, 5, cell);
    grid->DisplayDugGround(cell);
    cell->daysSinceWatered = 0;
    grid->DisplayWateredGround(cell);
    ASSERT_TRUE(cell->CanPlantSeed());
    cell->plant = {2001, 0, false};
    grid->DisplayPlantedCrop(cell);
    EXPECT_TRUE(grid->GroundDecoration1()->HasTile({18, 5, 0}));
    EXPECT_TRUE(grid->GroundDecoration2()->HasTile({18, 5, 0}));
    const Plant* seed = engine::FindObjectOfType<Plant>();
    ASSERT_NE(seed, nullptr) << "the crop is drawn from the pool";
    EXPECT_EQ(seed->StageIndex(), 0);

    NextDay();
    const int32_t afterOne = grid->GetGridPropertyDetails(18, 5)->plant.growthDays;
    // The skill level is not fixed in this run, so the watered crop may or may not gain its second
    // day. That is why later checks use lower bounds.
    EXPECT_TRUE(afterOne == 1 || afterOne == 2) << afterOne;
    NextDay();
    const int32_t afterTwo = grid->GetGridPropertyDetails(18, 5)->plant.growthDays;
    EXPECT_GE(afterTwo, afterOne + 1);
    EXPECT_TRUE(grid->GetGridPropertyDetails(18, 5)->daysSinceDug == 0);

    SaveLoadManager::Instance()->SaveDataToFile(true, false);
    ASSERT_TRUE(StartFromTitle(true));
    ASSERT_TRUE(TickUntil(OnTheFarm));
    // The old pointer belonged to the engine that StartFromTitle reset.
    grid = GridPropertiesManager::Instance();
    // This check is exact, because loading must bring back the saved count without letting a night
    // pass.
    ASSERT_EQ(grid->GetGridPropertyDetails(18, 5)->plant.growthDays, afterTwo);
    NextDay();
    EXPECT_GE(grid->GetGridPropertyDetails(18, 5)->plant.growthDays, afterTwo + 1);
    EXPECT_TRUE(grid->GroundDecoration1()->HasTile({18, 5, 0}));
    const Plant* grown = engine::FindObjectOfType<Plant>();
    ASSERT_NE(grown, nullptr);
    // Three nights have passed, so the crop is at least 3 days old and must have left its first
    // stage. The plant is looked up again, since it was redrawn after the load.
    EXPECT_GE(grown->StageIndex(), 1);
}

}  // namespace
