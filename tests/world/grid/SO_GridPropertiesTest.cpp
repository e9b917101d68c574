/*
 * Tests the reading of grid assets from JSON and what is made of them. The text becomes an asset
 * whose entries name a cell, a property and a value; these are then merged into one record per
 * cell, the form that saving and loading work on. A file with an unusable field outside its
 * entries is refused as a whole, a bad entry only by itself, and both are logged. The last test
 * takes the bundled assets down the whole path, through writing their strings and reading them
 * back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "support/TestPaths.h"
#include "world/grid/GridSaveStrings.h"
#include "world/grid/SO_GridProperties.h"

namespace {

class SO_GridPropertiesTest : public ::testing::Test {
protected:
    // Registered resources and the content root are static state that outlives a test. Running the
    // same reset before and after each one keeps its files, or the bundled root set by the last
    // test, from reaching the next.
    void SetUp() override {
        engine::Content::ClearRegistered();
        engine::Content::SetRoot(testsupport::TestDataDir() + "/content");
    }
    void TearDown() override { SetUp(); }
};

// Both corners of an area belong to it and x is the outer loop: from (1, 2) to (2, 3) gives (1,
// 2), (1, 3), (2, 2), (2, 3). The property may be given by name or by number, where 3 is IsPath.
// The order of the list matters beyond this comparison, because FillPropertiesDictionary lets the
// last entry for a cell and property win.
TEST_F(SO_GridPropertiesTest, ReadsEveryFieldAndExpandsAreasColumnByColumn) {
    const auto asset = SO_GridProperties::FromJson(R"({
        "sceneName": "Building_Hothouse", "theSceneIsProceduralAndCanHaveMultipleInstances": true,
        "gridWidth": 8, "gridHeight": 6, "originX": -2, "originY": 3,
        "noTilesToSave": true, "noDiggableTiles": true, "noFurnitureTiles": true,
        "gridPropertyList": [
            {"x": 5, "y": -1, "gridBoolProperty": "IsNPCobstacle", "gridBoolValue": true},
            {"from": [1, 2], "to": [2, 3], "gridBoolProperty": 3, "gridBoolValue": false}
        ]})",
                                                   "test");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->sceneName, SceneName::Building_Hothouse);
    EXPECT_TRUE(asset->TheSceneIsProceduralAndCanHaveMultipleInstances());
    EXPECT_EQ(asset->gridWidth, 8);
    EXPECT_EQ(asset->gridHeight, 6);
    EXPECT_EQ(asset->originX, -2);
    EXPECT_EQ(asset->originY, 3);
    EXPECT_TRUE(asset->NoTilesToSave() && asset->NoDiggableTiles() && asset->NoFurnitureTiles());
    const std::vector<GridProperty> expected = {
        {GridCoordinate(5, -1), GridBoolProperty::IsNPCobstacle, true},
        {GridCoordinate(1, 2), GridBoolProperty::IsPath, false},
        {GridCoordinate(1, 3), GridBoolProperty::IsPath, false},
        {GridCoordinate(2, 2), GridBoolProperty::IsPath, false},
        {GridCoordinate(2, 3), GridBoolProperty::IsPath, false},
    };
    EXPECT_EQ(asset->gridPropertyList, expected);
}

// One such field makes the result null. Values are not converted: 1 is not taken for true, and
// 99999999999 is refused because it does not fit 32 bits. An absent scene name and an unknown one
// give the same reason.
TEST_F(SO_GridPropertiesTest, UnusableFilesAreRefusedWithTheReasonLogged) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{not json", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"gridWidth": 4})", "\"sceneName\" names no scene"},
        {R"({"sceneName": "Atlantis"})", "\"sceneName\" names no scene"},
        {R"({"sceneName": "Scene1_Farm", "gridWidth": "wide"})", "\"gridWidth\" is not a 32-bit integer"},
        {R"({"sceneName": "Scene1_Farm", "originX": 99999999999})", "\"originX\" is not a 32-bit integer"},
        {R"({"sceneName": "Scene1_Farm", "noTilesToSave": 1})", "\"noTilesToSave\" is not true or false"},
        {R"({"sceneName": "Scene1_Farm", "gridPropertyList": {}})", "\"gridPropertyList\" is not a list"},
    };
    for (const auto& [text, reason] : cases) {
        engine::LogCapture cap;
        EXPECT_FALSE(SO_GridProperties::FromJson(text, "Data/Maps/Bad.json")) << text;
        EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "Grid asset Data/Maps/Bad.json: " + reason)) << text;
    }
}

// Entries count from 0, and 1 to 8 are bad in turn: no y, an unknown name, a number with no
// property, a value that is not a boolean, corners in the wrong order, an area of 100001 x 100001
// cells, a corner with one number, and an entry that is no object. Entry 9 has no value and is
// kept as false.
TEST_F(SO_GridPropertiesTest, BadEntriesAreLeftOutAndTheRestKept) {
    engine::LogCapture cap;
    const auto asset = SO_GridProperties::FromJson(R"({"sceneName": "Scene1_Farm", "gridPropertyList": [
        {"x": 1, "y": 1, "gridBoolProperty": "Diggable", "gridBoolValue": true},
        {"x": 1, "gridBoolProperty": "Diggable", "gridBoolValue": true},
        {"x": 1, "y": 1, "gridBoolProperty": "Shiny", "gridBoolValue": true},
        {"x": 1, "y": 1, "gridBoolProperty": 9, "gridBoolValue": true},
        {"x": 1, "y": 1, "gridBoolProperty": "IsPath", "gridBoolValue": "yes"},
        {"from": [3, 3], "to": [2, 4], "gridBoolProperty": "IsPath", "gridBoolValue": true},
        {"from": [0, 0], "to": [100000, 100000], "gridBoolProperty": "IsPath", "gridBoolValue": true},
        {"from": [0], "to": [1, 1], "gridBoolProperty": "IsPath", "gridBoolValue": true},
        7,
        {"x": 2, "y": 0, "gridBoolProperty": "CanDropItem"}
    ]})",
                                                   "farm");
    ASSERT_TRUE(asset);
    const std::vector<GridProperty> expected = {{GridCoordinate(1, 1), GridBoolProperty::Diggable, true},
                                                {GridCoordinate(2, 0), GridBoolProperty::CanDropItem, false}};
    EXPECT_EQ(asset->gridPropertyList, expected);
    for (int i = 1; i <= 8; ++i)
        EXPECT_TRUE(cap.Contains("entry " + std::to_string(i) + " of \"gridPropertyList\" is unusable")) << i;
}

TEST_F(SO_GridPropertiesTest, AreasWithFarCornersAreRefusedWithoutOverflowing) {
    // Sides of about 4e9 cells: their product overflows 64 bits.
    engine::LogCapture cap;
    // The second and third areas are one cell wide with a long side of 4294967296 cells; in 32
    // bits that length would wrap to 0 and look small. The last area ends at the largest signed
    // 32-bit number, where a counter of that type tested with <= could not get past the end.
    const auto asset = SO_GridProperties::FromJson(R"({"sceneName": "Scene1_Farm", "gridPropertyList": [
        {"from": [-2000000000, -2000000000], "to": [2000000000, 2000000000], "gridBoolProperty": "IsPath", "gridBoolValue": true},
        {"from": [-2147483648, 0], "to": [2147483647, 0], "gridBoolProperty": "IsPath", "gridBoolValue": true},
        {"from": [0, -2147483648], "to": [0, 2147483647], "gridBoolProperty": "IsPath", "gridBoolValue": true},
        {"from": [2147483646, 2147483646], "to": [2147483647, 2147483647], "gridBoolProperty": "IsPath", "gridBoolValue": true}
    ]})",
                                                   "far");
    ASSERT_TRUE(asset);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(cap.Contains("entry " + std::to_string(i) + " of \"gridPropertyList\" is unusable")) << i;
    const std::vector<GridProperty> corner = {
        {GridCoordinate(2147483646, 2147483646), GridBoolProperty::IsPath, true},
        {GridCoordinate(2147483646, 2147483647), GridBoolProperty::IsPath, true},
        {GridCoordinate(2147483647, 2147483646), GridBoolProperty::IsPath, true},
        {GridCoordinate(2147483647, 2147483647), GridBoolProperty::IsPath, true},
    };
    EXPECT_EQ(asset->gridPropertyList, corner) << "a small area at the very end of the range is read whole";
}

TEST_F(SO_GridPropertiesTest, AnAssetHoldsAtMostItsCapOfCells) {
    // Four areas of 512 x 512 fill the cap; what follows is left out.
    std::string list;
    // 512 x 512 is 262144, and four of these make 1048576 cells. Each piece ends in a comma
    // because more entries follow. Once the list is full, one message names the first entry left
    // out, here the single cell at index 4, and covers the rest.
    for (int i = 0; i < 4; ++i)
        list += R"({"from": [0, 0], "to": [511, 511], "gridBoolProperty": )" + std::to_string(i) +
                R"(, "gridBoolValue": true},)";
    list += R"({"x": 1, "y": 1, "gridBoolProperty": "Diggable", "gridBoolValue": false},)";
    list += R"({"from": [0, 0], "to": [511, 511], "gridBoolProperty": "IsPath", "gridBoolValue": false})";
    engine::LogCapture cap;
    auto asset =
        SO_GridProperties::FromJson(R"({"sceneName": "Scene1_Farm", "gridPropertyList": [)" + list + "]}", "huge");
    ASSERT_TRUE(asset);
    EXPECT_EQ(static_cast<int64_t>(asset->gridPropertyList.size()), SO_GridProperties::MAX_ASSET_CELLS);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "Grid asset huge: \"gridPropertyList\" would hold more than " +
                                                          std::to_string(SO_GridProperties::MAX_ASSET_CELLS) +
                                                          " cells; entry 4 and those after it are left out"));

    // An area that would cross the cap is left out, and smaller entries after it still fit.
    list = R"({"from": [0, 0], "to": [1023, 1022], "gridBoolProperty": "Diggable", "gridBoolValue": true},)"
           R"({"from": [0, 0], "to": [1023, 1], "gridBoolProperty": "IsPath", "gridBoolValue": true},)"
           R"({"x": 5, "y": 5, "gridBoolProperty": "IsPath", "gridBoolValue": true})";
    // The first area takes 1024 x 1023 = 1047552 cells and leaves room for 1024. The next needs
    // 1024 x 2 = 2048 and is refused alone; the single cell after it still goes in, for 1047553 in
    // total.
    asset = SO_GridProperties::FromJson(R"({"sceneName": "Scene1_Farm", "gridPropertyList": [)" + list + "]}", "huge");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->gridPropertyList.size(), 1024u * 1023u + 1u);
    EXPECT_TRUE(cap.Contains("entry 1 of \"gridPropertyList\" is unusable"));
    EXPECT_EQ(asset->gridPropertyList.back(), (GridProperty{GridCoordinate(5, 5), GridBoolProperty::IsPath, true}));
}

// B is registered before A, so the result shows sorting by path and not by registration. The file
// under Data/Other is valid but lies outside the folder that is read, and the broken one costs a
// log line, not the whole load.
TEST_F(SO_GridPropertiesTest, LoadAllSkipsBrokenFilesInPathOrder) {
    engine::Content::RegisterResource("Data/Maps/B.json", R"({"sceneName": "Scene2_Town"})");
    engine::Content::RegisterResource("Data/Maps/A.json", R"({"sceneName": "Scene1_Farm"})");
    engine::Content::RegisterResource("Data/Maps/Broken.json", "{");
    engine::Content::RegisterResource("Data/Other/C.json", R"({"sceneName": "PrologueFlat"})");
    engine::LogCapture cap;
    const auto assets = SO_GridProperties::LoadAll();
    ASSERT_EQ(assets.size(), 2u);
    EXPECT_EQ(assets[0]->sceneName, SceneName::Scene1_Farm);
    EXPECT_EQ(assets[1]->sceneName, SceneName::Scene2_Town);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "Grid asset Data/Maps/Broken.json: not a JSON object"));
}

// Later entries for (2, 2) change its record without moving it in the order. Each entry sets the
// initial and the current flag together, and NoProperty sets neither.
TEST_F(SO_GridPropertiesTest, FillPropertiesDictionaryOrdersCellsByFirstListing) {
    SO_GridProperties asset;
    asset.gridPropertyList = {{GridCoordinate(2, 2), GridBoolProperty::Diggable, true},
                              {GridCoordinate(-1, 0), GridBoolProperty::CanDropItem, true},
                              {GridCoordinate(2, 2), GridBoolProperty::CanDropItem, true},
                              {GridCoordinate(2, 2), GridBoolProperty::Diggable, false},
                              {GridCoordinate(-1, 0), GridBoolProperty::NoProperty, true}};
    const auto map = SO_GridProperties::FillPropertiesDictionary(asset);
    EXPECT_EQ(map->Keys(), (std::vector<Vector2IntSerializable>{{2, 2}, {-1, 0}}));
    const auto cell = map->Get(2, 2);
    EXPECT_EQ(cell->gridX, 2);
    EXPECT_EQ(cell->gridY, 2);
    EXPECT_FALSE(cell->isDiggable || cell->IsDiggableInitial);  // the later entry wins
    EXPECT_TRUE(cell->canDropItem && cell->CanDropItemInitial);
    const auto other = map->Get(-1, 0);
    EXPECT_TRUE(other->canDropItem);
    EXPECT_FALSE(other->isDiggable || other->canPlaceFurniture || other->isPath || other->isNPCObstacle);
}

TEST_F(SO_GridPropertiesTest, CopyTakesTheLayoutButNotTheSaveFlags) {
    SO_GridProperties source;
    source.sceneName = SceneName::Building_Coop;
    source.SetTheSceneIsProceduralAndCanHaveMultipleInstances(true);
    source.SetNoTilesToSave(true);
    source.gridWidth = 5;
    source.gridHeight = 4;
    source.originX = -1;
    source.originY = 2;
    source.noDiggableTiles = true;
    source.noFurnitureTiles = true;
    source.gridPropertyList = {{GridCoordinate(1, 1), GridBoolProperty::IsPath, true}};
    SO_GridProperties copy;
    // Set beforehand so that the false below shows Copy resetting the flag and not merely leaving
    // a default.
    copy.SetNoTilesToSave(true);
    copy.Copy(SceneName::BuildingRuntimeScene, source);
    // Changes the source after the copy; the copy still has 1 because it holds its own list.
    source.gridPropertyList[0].gridCoordinate.x = 9;
    EXPECT_EQ(copy.sceneName, SceneName::BuildingRuntimeScene);
    EXPECT_FALSE(copy.TheSceneIsProceduralAndCanHaveMultipleInstances());
    EXPECT_FALSE(copy.NoTilesToSave());
    EXPECT_EQ(copy.gridWidth, 5);
    EXPECT_EQ(copy.gridHeight, 4);
    EXPECT_EQ(copy.originX, -1);
    EXPECT_EQ(copy.originY, 2);
    EXPECT_TRUE(copy.NoDiggableTiles() && copy.NoFurnitureTiles());
    ASSERT_EQ(copy.gridPropertyList.size(), 1u);
    EXPECT_EQ(copy.gridPropertyList[0].gridCoordinate.x, 1);
}

// The bundled assets load cleanly, stay inside their grids and survive a save and load.
TEST_F(SO_GridPropertiesTest, BundledSceneAssetsLoadAndRoundTrip) {
    engine::Content::SetRoot(testsupport::ContentDir());
    engine::LogCapture cap;
    const auto assets = SO_GridProperties::LoadAll();
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0u);
    std::vector<SceneName> scenes;
    for (const auto& asset : assets) {
        scenes.push_back(asset->sceneName);
        EXPECT_GT(asset->gridWidth, 0);
        EXPECT_GT(asset->gridHeight, 0);
        // The upper bounds are exclusive: an origin of -2 and a width of 8 cover x from -2 to 5.
        for (const GridProperty& entry : asset->gridPropertyList) {
            EXPECT_GE(entry.gridCoordinate.x, asset->originX);
            EXPECT_LT(entry.gridCoordinate.x, asset->originX + asset->gridWidth);
            EXPECT_GE(entry.gridCoordinate.y, asset->originY);
            EXPECT_LT(entry.gridCoordinate.y, asset->originY + asset->gridHeight);
        }
        const auto authored = SO_GridProperties::FillPropertiesDictionary(*asset);
        SceneSave record;
        GridSaveStrings::SaveGridPropertiesUsingStringDictionary(asset.get(), record, *authored);
        // An asset with no tiles to save leaves the record without a dictionary, so null is passed
        // instead. The loader then has the asset and the authored cells to build from, and either
        // way the result must list the same cells in the same order.
        const auto read = GridSaveStrings::LoadGridPropertiesUsingStringDictionary(
            asset.get(), record.stringDictionary ? &*record.stringDictionary : nullptr, authored.get());
        ASSERT_TRUE(read);
        EXPECT_EQ(read->Keys(), authored->Keys());
    }
    // More scenes and interiors get assets as content grows; these must stay.
    for (const SceneName scene : {SceneName::PrologueFlat, SceneName::Scene1_Farm, SceneName::Scene2_Town})
        EXPECT_NE(std::find(scenes.begin(), scenes.end(), scene), scenes.end()) << SceneNameToString(scene);

    const auto farmAsset = std::find_if(assets.begin(), assets.end(),
                                        [](const auto& a) { return a->sceneName == SceneName::Scene1_Farm; });
    // The iterator is dereferenced next, so a missing farm has to stop the test here.
    ASSERT_NE(farmAsset, assets.end());
    const auto farm = SO_GridProperties::FillPropertiesDictionary(**farmAsset);
    // These checks are tied to the content of the farm's asset: all three cells must be listed
    // there, as Get gives null for an absent one, and redrawing the map at these places means
    // changing the checks.
    EXPECT_TRUE(farm->Get(20, 6)->isDiggable);
    EXPECT_FALSE(farm->Get(12, 13)->canDropItem);
    EXPECT_TRUE(farm->Get(30, 10)->isPath);
}

}  // namespace
