/*
 * Tests how the cells of a grid are turned into the strings of a scene's save record and back.
 * Each string holds one item per cell in map order and "gC" gives the coordinates, so an item
 * belongs to its cell by position alone. The helpers build a small map, write or read it, and
 * flatten the result into plain values to compare with a table. The grid asset, where given,
 * decides which strings take part and supplies the initial flags. Damage is reported in the log
 * while the rest still loads, so those tests capture the log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "world/grid/GridSaveStrings.h"

namespace {

using Strings = std::vector<std::pair<std::string, std::string>>;

// Gives the pairs in the order the dictionary keeps them, so a comparison checks the order of the
// keys too. A record without a dictionary gives an empty list.
Strings AllStrings(const SceneSave& record) {
    Strings out;
    if (record.stringDictionary)
        record.stringDictionary->ForEach([&](const std::string& k, const std::string& v) { out.emplace_back(k, v); });
    return out;
}

SceneSave::StringMap ToMap(const Strings& strings) {
    SceneSave::StringMap map;
    for (const auto& [k, v] : strings) map.Add(k, v);
    return map;
}

// Map and caller share the record, so fields set through the returned pointer after the call are
// seen by the map. The key and the record's own coordinates come from the same x and y, a match
// that States checks again after loading.
std::shared_ptr<GridPropertyDetails> AddCell(GridPropertyDetailsMap& map, int32_t x, int32_t y) {
    auto record = std::make_shared<GridPropertyDetails>(Vector2IntSerializable(x, y));
    map.Add({x, y}, record);
    return record;
}

// A small corner of a farm, in map order: a watered crop, a dug dry cell, a path.
GridPropertyDetailsMap ExampleCells() {
    GridPropertyDetailsMap map;
    auto a = AddCell(map, 0, 0);
    a->isDiggable = a->canDropItem = true;
    a->daysSinceDug = a->daysSinceWatered = 0;
    a->plant = {1034, 3, false};
    auto b = AddCell(map, 1, 0);
    b->isDiggable = b->canDropItem = true;
    b->daysSinceDug = 0;
    auto c = AddCell(map, 0, 1);
    c->isPath = c->canPlaceFurniture = true;
    return map;
}

// The three cells above as text. Coordinates are pairs with a comma after each number: 0,0 then
// 1,0 then 0,1. Flags take one character per cell without commas, so "++-" is true, true, false.
// Days and crops end each item with a comma; a crop is id, growth days and withered joined by
// bars, and ? stands for no crop. Several tests pick entries by index, such as 4 for "gfrn", so
// the order here must stay the order of writing.
const Strings kExampleStrings = {
    {"gC", "0,0,1,0,0,1,"}, {"gobst", "---"},   {"gpth", "--+"},     {"gdrp", "++-"},          {"gfrn", "--+"},
    {"gdig", "++-"},        {"gdd", "0,0,-1,"}, {"gdw", "0,-1,-1,"}, {"gpd", "1034|3|-,?,?,"},
};

// The saved part of a cell as plain values. Initial flags and buildables are left out, so a test
// that cares about them has to look at the record itself. The table rows fill the members by
// position, and a new member also needs a place in StateOf and in the comparison, or a difference
// in it goes unnoticed.
struct CellState {
    int32_t x, y;
    bool diggable, drop, furniture, path, obstacle;
    int32_t dug, watered;
    PlantDetails plant;
};

CellState StateOf(const GridPropertyDetails& r) {
    return {r.gridX,  r.gridY,         r.isDiggable,   r.canDropItem,      r.canPlaceFurniture,
            r.isPath, r.isNPCObstacle, r.daysSinceDug, r.daysSinceWatered, r.plant};
}

bool operator==(const CellState& a, const CellState& b) {
    return a.x == b.x && a.y == b.y && a.diggable == b.diggable && a.drop == b.drop && a.furniture == b.furniture &&
           a.path == b.path && a.obstacle == b.obstacle && a.dug == b.dug && a.watered == b.watered &&
           a.plant == b.plant;
}

void PrintTo(const CellState& s, std::ostream* os) {
    *os << "(" << s.x << "," << s.y << ") dig " << s.diggable << " drop " << s.drop << " frn " << s.furniture << " pth "
        << s.path << " obst " << s.obstacle << " dd " << s.dug << " dw " << s.watered << " plant " << s.plant.id << "|"
        << s.plant.growthDays << "|" << s.plant.withered;
}

std::vector<CellState> States(const GridPropertyDetailsMap& map) {
    std::vector<CellState> out;
    map.ForEach([&](const Vector2IntSerializable& key, const std::shared_ptr<GridPropertyDetails>& r) {
        EXPECT_EQ(key, Vector2IntSerializable(r->gridX, r->gridY));
        out.push_back(StateOf(*r));
    });
    return out;
}

SO_GridProperties AssetWithFlags(bool noTilesToSave, bool noDiggable, bool noFurniture) {
    SO_GridProperties asset;
    asset.SetNoTilesToSave(noTilesToSave);
    asset.noDiggableTiles = noDiggable;
    asset.noFurnitureTiles = noFurniture;
    return asset;
}

// The dictionary is a local that lives until the loader returns. The third argument, the authored
// cells to fall back on, is null here, so the tests of that fallback call the loader directly.
std::shared_ptr<GridPropertyDetailsMap> Read(const SO_GridProperties* asset, const Strings& strings) {
    const SceneSave::StringMap map = ToMap(strings);
    return GridSaveStrings::LoadGridPropertiesUsingStringDictionary(asset, &map, nullptr);
}

TEST(GridSaveStringsTest, ExampleIsWrittenExactlyInKeyOrder) {
    SceneSave record;
    // An entry from before the write, which must be gone afterwards: writing replaces what the
    // dictionary held instead of adding to it.
    record.Strings().Add("stale", "x");
    GridSaveStrings::SaveGridPropertiesUsingStringDictionary(nullptr, record, ExampleCells());
    EXPECT_EQ(AllStrings(record), kExampleStrings);
}

// A row is found by reading down the strings at one position. The second cell takes item 1 of
// each: 1,0 from "gC", + from "gdig" and "gdrp", 0 from "gdd", -1 from "gdw" and ? from "gpd", so
// it is dug, dry and without a crop.
const std::vector<CellState> kExampleStates = {
    {0, 0, true, true, false, false, false, 0, 0, {1034, 3, false}},
    {1, 0, true, true, false, false, false, 0, -1, {}},
    {0, 1, false, false, true, true, false, -1, -1, {}},
};

TEST(GridSaveStringsTest, ExampleIsReadBackCellByCell) {
    engine::LogCapture cap;
    const auto map = Read(nullptr, kExampleStrings);
    ASSERT_TRUE(map);
    EXPECT_EQ(States(*map), kExampleStates);
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0u);
}

TEST(GridSaveStringsTest, EmptyMapWritesEmptyStrings) {
    SceneSave record;
    GridSaveStrings::SaveGridPropertiesUsingStringDictionary(nullptr, record, GridPropertyDetailsMap());
    const Strings expected = {{"gC", ""},   {"gobst", ""}, {"gpth", ""}, {"gdrp", ""}, {"gfrn", ""},
                              {"gdig", ""}, {"gdd", ""},   {"gdw", ""},  {"gpd", ""}};
    EXPECT_EQ(AllStrings(record), expected);
    EXPECT_EQ(Read(nullptr, expected)->size(), 0u);
}

// No furniture drops "gfrn"; no digging drops "gdig", "gdd", "gdw" and "gpd" together. The
// remaining keys keep their order, and with both flags set four of the nine are left.
TEST(GridSaveStringsTest, AssetFlagsDecideWhichKeysAreWritten) {
    struct Case {
        bool noDiggable, noFurniture;
        std::vector<std::string> keys;
    };
    const std::vector<Case> cases = {
        {false, false, {"gC", "gobst", "gpth", "gdrp", "gfrn", "gdig", "gdd", "gdw", "gpd"}},
        {false, true, {"gC", "gobst", "gpth", "gdrp", "gdig", "gdd", "gdw", "gpd"}},
        {true, false, {"gC", "gobst", "gpth", "gdrp", "gfrn"}},
        {true, true, {"gC", "gobst", "gpth", "gdrp"}},
    };
    for (const Case& c : cases) {
        const SO_GridProperties asset = AssetWithFlags(false, c.noDiggable, c.noFurniture);
        SceneSave record;
        GridSaveStrings::SaveGridPropertiesUsingStringDictionary(&asset, record, ExampleCells());
        EXPECT_EQ(record.stringDictionary->Keys(), c.keys) << c.noDiggable << c.noFurniture;
    }
}

// With this flag the writer does not touch the record. No dictionary is created where there was
// none, and old strings stay, in contrast to a normal write, which replaces them.
TEST(GridSaveStringsTest, NoTilesToSaveLeavesTheRecordAlone) {
    const SO_GridProperties asset = AssetWithFlags(true, false, false);
    SceneSave untouched;
    GridSaveStrings::SaveGridPropertiesUsingStringDictionary(&asset, untouched, ExampleCells());
    EXPECT_FALSE(untouched.stringDictionary);
    SceneSave kept;
    kept.Strings().Add("gC", "9,9,");
    GridSaveStrings::SaveGridPropertiesUsingStringDictionary(&asset, kept, ExampleCells());
    EXPECT_EQ(AllStrings(kept), (Strings{{"gC", "9,9,"}}));
}

TEST(GridSaveStringsTest, RoundTripKeepsEveryFieldAndTheCellOrder) {
    // The values sit at the edges of their types: coordinates at both ends of 32 bits, and crop
    // ids 4294967295 and 3000000000, which need an unsigned number. Day counts below -1 and
    // negative growth days have to come back unchanged too, not be pulled up to a default.
    const std::vector<CellState> table = {
        {5, -2, true, true, true, false, false, 0, 0, {1034, 0, false}},
        {3, 4, true, false, false, false, false, 0, -1, {7, 12, true}},
        {-7, 0, false, false, false, true, true, -1, -1, {}},
        {std::numeric_limits<int32_t>::min(),
         std::numeric_limits<int32_t>::max(),
         true,
         true,
         true,
         true,
         true,
         0,
         0,
         {std::numeric_limits<uint32_t>::max(), -1, false}},
        {0, 0, false, true, false, true, false, -5, -3, {3000000000u, -40, true}},
        {100, 1, true, true, false, false, true, 0, -1, {}},
    };
    GridPropertyDetailsMap cells;
    for (const CellState& s : table) {
        auto r = AddCell(cells, s.x, s.y);
        r->isDiggable = s.diggable;
        r->canDropItem = s.drop;
        r->canPlaceFurniture = s.furniture;
        r->isPath = s.path;
        r->isNPCObstacle = s.obstacle;
        r->daysSinceDug = s.dug;
        r->daysSinceWatered = s.watered;
        r->plant = s.plant;
    }
    SceneSave first;
    GridSaveStrings::SaveGridPropertiesUsingStringDictionary(nullptr, first, cells);
    EXPECT_EQ(first.stringDictionary->Find("gC") ? *first.stringDictionary->Find("gC") : "",
              "5,-2,3,4,-7,0,-2147483648,2147483647,0,0,100,1,");
    engine::LogCapture cap;
    const auto read =
        GridSaveStrings::LoadGridPropertiesUsingStringDictionary(nullptr, &*first.stringDictionary, nullptr);
    ASSERT_TRUE(read);
    EXPECT_EQ(States(*read), table);
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0u);

    SceneSave second;
    GridSaveStrings::SaveGridPropertiesUsingStringDictionary(nullptr, second, *read);
    // Writing the map just read must give the same text for every key, so repeated saving and
    // loading does not drift.
    EXPECT_EQ(AllStrings(second), AllStrings(first));
}

// The coordinates are kept between writes of one map: every change to which cells it holds, and
// a copy changed apart from its original, must still reach the next write.
TEST(GridSaveStringsTest, CoordinatesFollowEveryChangeToTheCellsHeld) {
    // Writes the map into a new record on each call and returns the string by value, since the
    // record is gone when the lambda ends.
    const auto gC = [](const GridPropertyDetailsMap& cells) {
        SceneSave record;
        GridSaveStrings::SaveGridPropertiesUsingStringDictionary(nullptr, record, cells);
        return *record.stringDictionary->Find("gC");
    };
    GridPropertyDetailsMap cells = ExampleCells();
    EXPECT_EQ(gC(cells), "0,0,1,0,0,1,");
    cells.Remove(Vector2IntSerializable(1, 0));
    EXPECT_EQ(gC(cells), "0,0,0,1,");
    AddCell(cells, 7, 8);  // takes the freed slot
    EXPECT_EQ(gC(cells), "0,0,7,8,0,1,");
    // Storing null takes the cell out of the written strings, as Remove does.
    cells.Set(Vector2IntSerializable(7, 8), nullptr);
    EXPECT_EQ(gC(cells), "0,0,0,1,");

    GridPropertyDetailsMap copy = cells;
    // Here the new cell comes last, not where (7, 8) had been. Adding to the copy must leave the
    // text of the original alone, and clearing the original must leave that of the copy.
    AddCell(copy, 3, 3);
    EXPECT_EQ(gC(copy), "0,0,0,1,3,3,");
    EXPECT_EQ(gC(cells), "0,0,0,1,");
    cells.Clear();
    EXPECT_EQ(gC(cells), "");
    EXPECT_EQ(gC(copy), "0,0,0,1,3,3,");

    // What the cells hold changes without a change to the map; the other strings follow it.
    SceneSave record;
    GridSaveStrings::SaveGridPropertiesUsingStringDictionary(nullptr, record, copy);
    copy.Get(3, 3)->daysSinceDug = 4;
    GridSaveStrings::SaveGridPropertiesUsingStringDictionary(nullptr, record, copy);
    // The items follow the coordinates: 0 for (0, 0), -1 for the undug (0, 1) and the new 4 for
    // (3, 3).
    EXPECT_EQ(*record.stringDictionary->Find("gdd"), "0,-1,4,");
    EXPECT_EQ(*record.stringDictionary->Find("gC"), "0,0,0,1,3,3,");
}

TEST(GridSaveStringsTest, RemovedCropIsWrittenAsEmptyAndReadAsNone) {
    GridPropertyDetailsMap cells;
    // An id of 0 means no crop, so the cell is written as ? and not as three parts.
    AddCell(cells, 1, 1)->plant = {0, -1, false};
    SceneSave record;
    GridSaveStrings::SaveGridPropertiesUsingStringDictionary(nullptr, record, cells);
    EXPECT_EQ(*record.stringDictionary->Find("gpd"), "?,");
    const auto read =
        GridSaveStrings::LoadGridPropertiesUsingStringDictionary(nullptr, &*record.stringDictionary, nullptr);
    EXPECT_EQ(read->Get(1, 1)->plant, PlantDetails::None);
}

TEST(GridSaveStringsTest, OnlyPlusReadsAsTrue) {
    Strings strings = kExampleStrings;
    // Both replacements keep three characters, so the length stays right and only the meaning of
    // the characters is tested. Of "+x " the first cell alone becomes an obstacle; the T and the
    // minus of "T-1" leave their cells not diggable.
    strings[1].second = "+x ";  // gobst
    strings[5].second = "T-1";  // gdig
    const auto map = Read(nullptr, strings);
    EXPECT_TRUE(map->Get(0, 0)->isNPCObstacle);
    EXPECT_FALSE(map->Get(1, 0)->isNPCObstacle);
    EXPECT_FALSE(map->Get(0, 1)->isNPCObstacle);
    EXPECT_FALSE(map->Get(0, 0)->isDiggable);
    EXPECT_FALSE(map->Get(1, 0)->isDiggable);
}

TEST(GridSaveStringsTest, MissingKeyLogsItsNameAndTheRestLoads) {
    // Starts at 1 because index 0 is "gC". Without coordinates there are no cells to give items
    // to, and the loader takes the path tested in WithoutStringsTheAuthoredCellsAreCopiedFresh.
    for (size_t missing = 1; missing < kExampleStrings.size(); ++missing) {
        Strings strings = kExampleStrings;
        const std::string key = strings[missing].first;
        strings.erase(strings.begin() + static_cast<long>(missing));
        engine::LogCapture cap;
        const auto map = Read(nullptr, strings);
        ASSERT_TRUE(map) << key;
        EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "Loading grid properties error with key: " + key)) << key;
        EXPECT_EQ(cap.Count(engine::LogLevel::Error), 1u) << key;

        // The missing key's field keeps its default; everything else matches the example.
        std::vector<CellState> expected = kExampleStates;
        for (CellState& s : expected) {
            // No cell of the example is an obstacle, so for this key the expected table stays as
            // it is.
            if (key == "gobst") s.obstacle = false;
            if (key == "gpth") s.path = false;
            if (key == "gdrp") s.drop = false;
            if (key == "gfrn") s.furniture = false;
            if (key == "gdig") s.diggable = false;
            if (key == "gdd") s.dug = -1;
            if (key == "gdw") s.watered = -1;
            if (key == "gpd") s.plant = {};
        }
        EXPECT_EQ(States(*map), expected) << key;
    }
}

TEST(GridSaveStringsTest, NoDiggableTilesReadsNoDaysAndNoCrops) {
    const SO_GridProperties asset = AssetWithFlags(false, true, false);
    engine::LogCapture cap;
    // The first five entries, "gC" to "gfrn", are exactly the keys the writer produces for such an
    // asset, so reading them must log nothing.
    const auto map = Read(&asset, {kExampleStrings.begin(), kExampleStrings.begin() + 5});
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0u);
    map->ForEach([](const Vector2IntSerializable&, const std::shared_ptr<GridPropertyDetails>& r) {
        EXPECT_FALSE(r->isDiggable);
        EXPECT_EQ(r->daysSinceDug, -1);
        EXPECT_EQ(r->daysSinceWatered, -1);
        EXPECT_EQ(r->plant, PlantDetails::None);
    });
    EXPECT_TRUE(map->Get(0, 1)->canPlaceFurniture);

    // Strings that do hold the digging keys are not consulted either.
    const auto full = Read(&asset, kExampleStrings);
    EXPECT_EQ(full->Get(0, 0)->plant, PlantDetails::None);
    EXPECT_FALSE(full->Get(0, 0)->isDiggable);
}

TEST(GridSaveStringsTest, NoFurnitureTilesClearsFurnitureWithoutReadingIt) {
    SO_GridProperties asset = AssetWithFlags(false, false, true);
    // The asset allows furniture on (0, 1) while its flag says the scene has none. The flag wins
    // for the current value, and the initial value still records what the asset lists.
    asset.gridPropertyList.emplace_back(GridCoordinate(0, 1), GridBoolProperty::CanPlaceFurniture, true);
    Strings strings = kExampleStrings;
    strings.erase(strings.begin() + 4);  // gfrn
    engine::LogCapture cap;
    const auto map = Read(&asset, strings);
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0u);
    EXPECT_FALSE(map->Get(0, 1)->canPlaceFurniture);
    EXPECT_TRUE(map->Get(0, 1)->CanPlaceFurnitureInitial);
}

// An asset entry sets the initial flag and the string then decides the current one: (0, 0) is
// authored as an obstacle, but item 0 of "gobst" is a minus, so it is none now. Keeping both lets
// RestoreGridToInitialValues bring the authored value back later.
TEST(GridSaveStringsTest, AuthoredFlagsAreInitialAndStringsAreCurrent) {
    SO_GridProperties asset;
    asset.gridPropertyList = {{GridCoordinate(0, 0), GridBoolProperty::IsNPCobstacle, true},
                              {GridCoordinate(1, 0), GridBoolProperty::IsPath, true},
                              {GridCoordinate(1, 0), GridBoolProperty::NoProperty, true}};
    const auto map = Read(&asset, kExampleStrings);
    const auto a = map->Get(0, 0), b = map->Get(1, 0), c = map->Get(0, 1);
    EXPECT_TRUE(a->IsNPCObstacleInitial);
    EXPECT_FALSE(a->isNPCObstacle);  // "gobst" says no
    EXPECT_TRUE(b->IsPathInitial);
    EXPECT_FALSE(b->isPath);
    // Listed in "gC" but not in the asset: all initial flags stay false.
    EXPECT_FALSE(c->IsDiggableInitial || c->CanDropItemInitial || c->CanPlaceFurnitureInitial || c->IsPathInitial ||
                 c->IsNPCObstacleInitial);
    EXPECT_TRUE(c->isPath);
}

// The strings passed in list other cells, and none of those may appear in the result. The two
// entries for (4, -1) merge into one cell with both flags, placed where it was first listed.
TEST(GridSaveStringsTest, NoTilesToSaveRebuildsFromTheAssetAlone) {
    SO_GridProperties asset = AssetWithFlags(true, false, false);
    asset.gridPropertyList = {{GridCoordinate(4, -1), GridBoolProperty::Diggable, true},
                              {GridCoordinate(2, 2), GridBoolProperty::CanDropItem, true},
                              {GridCoordinate(4, -1), GridBoolProperty::IsPath, true}};
    const auto map = Read(&asset, kExampleStrings);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->Keys(), (std::vector<Vector2IntSerializable>{{4, -1}, {2, 2}}));
    const auto cell = map->Get(4, -1);
    EXPECT_EQ(cell->gridX, 4);
    EXPECT_EQ(cell->gridY, -1);
    EXPECT_TRUE(cell->isDiggable && cell->IsDiggableInitial && cell->isPath && cell->IsPathInitial);
    EXPECT_EQ(cell->daysSinceDug, -1);
}

TEST(GridSaveStringsTest, WithoutStringsTheAuthoredCellsAreCopiedFresh) {
    SO_GridProperties asset;
    asset.gridPropertyList = {{GridCoordinate(3, 3), GridBoolProperty::Diggable, true},
                              {GridCoordinate(1, 2), GridBoolProperty::CanDropItem, true}};
    const auto authored = SO_GridProperties::FillPropertiesDictionary(asset);
    // Get hands out the record held by the authored map, so these edits change the very map the
    // loader is about to copy. The copy must still be made from the initial values: diggable
    // again, undug, without a crop, and in a record of its own.
    auto changed = authored->Get(3, 3);
    changed->daysSinceDug = 0;
    changed->plant = {5, 2, false};
    changed->isDiggable = false;

    SceneSave::StringMap noCoordinates;
    noCoordinates.Add("gobst", "+-");
    // Strings without "gC" must lead to the same result as no dictionary.
    const std::vector<const SceneSave::StringMap*> sources = {nullptr, &noCoordinates};
    for (const SceneSave::StringMap* strings : sources) {
        const auto copy = GridSaveStrings::LoadGridPropertiesUsingStringDictionary(&asset, strings, authored.get());
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->Keys(), authored->Keys());
        const auto cell = copy->Get(3, 3);
        EXPECT_NE(cell, changed);
        EXPECT_TRUE(cell->isDiggable);
        EXPECT_EQ(cell->daysSinceDug, -1);
        EXPECT_EQ(cell->plant, PlantDetails::None);
    }

    // Null comes back when there are neither strings nor authored cells, and for a procedural
    // scene without strings even when authored cells are given, so callers have to test the
    // result.
    EXPECT_FALSE(GridSaveStrings::LoadGridPropertiesUsingStringDictionary(&asset, nullptr, nullptr));
    SO_GridProperties procedural = asset;
    procedural.SetTheSceneIsProceduralAndCanHaveMultipleInstances(true);
    EXPECT_FALSE(GridSaveStrings::LoadGridPropertiesUsingStringDictionary(&procedural, nullptr, authored.get()));
}

// Damaged saves load what they can, say so once, and never crash.
TEST(GridSaveStringsTest, DamagedStringsAreLoggedAndTheirItemsSkipped) {
    struct Case {
        const char* name;
        std::string key, value;
        std::function<void(const GridPropertyDetailsMap&)> check;
    };
    // Each case replaces one string of the example. A skipped item still uses up its position: in
    // "0,0,1,x,0,1," the second pair is lost, yet (0, 1) goes on reading item 2 of the other
    // strings. A leftover single coordinate is dropped, so "0,0,1,0,0," gives two cells. A number
    // outside its type, such as 99999999999 days or a crop id of -5, leaves the default in place
    // and is not cut down to fit.
    const std::vector<Case> cases = {
        {"unreadable cell", "gC", "0,0,1,x,0,1,",
         [](const GridPropertyDetailsMap& m) {
             EXPECT_EQ(m.Keys(), (std::vector<Vector2IntSerializable>{{0, 0}, {0, 1}}));
             EXPECT_TRUE(m.Get(0, 1)->isPath);  // still the third item of every string
             EXPECT_EQ(m.Get(0, 0)->plant, (PlantDetails{1034, 3, false}));
         }},
        {"repeated cell", "gC", "0,0,0,0,0,1,",
         [](const GridPropertyDetailsMap& m) {
             EXPECT_EQ(m.size(), 2u);
             // The first of the repeated cells is kept. Its watered count is item 0 of "gdw",
             // which is 0; had the second one replaced it, item 1 would have given -1.
             EXPECT_EQ(m.Get(0, 0)->daysSinceWatered, 0);
             EXPECT_TRUE(m.Get(0, 1)->isPath);
         }},
        {"odd coordinate count", "gC", "0,0,1,0,0,", [](const GridPropertyDetailsMap& m) { EXPECT_EQ(m.size(), 2u); }},
        {"short flags", "gobst", "-",
         [](const GridPropertyDetailsMap& m) { EXPECT_FALSE(m.Get(0, 1)->isNPCObstacle); }},
        {"long flags", "gpth", "--+++", [](const GridPropertyDetailsMap& m) { EXPECT_TRUE(m.Get(0, 1)->isPath); }},
        {"not a number", "gdd", "0,zz,-1,",
         [](const GridPropertyDetailsMap& m) {
             EXPECT_EQ(m.Get(0, 0)->daysSinceDug, 0);
             EXPECT_EQ(m.Get(1, 0)->daysSinceDug, -1);
         }},
        {"short days", "gdw", "0,",
         [](const GridPropertyDetailsMap& m) {
             EXPECT_EQ(m.Get(0, 0)->daysSinceWatered, 0);
             EXPECT_EQ(m.Get(1, 0)->daysSinceWatered, -1);
         }},
        {"overflowing days", "gdd", "99999999999,0,-1,",
         [](const GridPropertyDetailsMap& m) { EXPECT_EQ(m.Get(0, 0)->daysSinceDug, -1); }},
        {"crop with two parts", "gpd", "1034|3,?,?,",
         [](const GridPropertyDetailsMap& m) { EXPECT_EQ(m.Get(0, 0)->plant, PlantDetails::None); }},
        {"crop id not a number", "gpd", "abc|3|-,?,?,",
         [](const GridPropertyDetailsMap& m) { EXPECT_EQ(m.Get(0, 0)->plant, PlantDetails::None); }},
        {"negative crop id", "gpd", "-5|3|-,?,?,",
         [](const GridPropertyDetailsMap& m) { EXPECT_EQ(m.Get(0, 0)->plant, PlantDetails::None); }},
        {"short crops", "gpd", "1034|3|+,",
         [](const GridPropertyDetailsMap& m) {
             EXPECT_EQ(m.Get(0, 0)->plant, (PlantDetails{1034, 3, true}));
             EXPECT_EQ(m.Get(0, 1)->plant, PlantDetails::None);
         }},
    };
    for (const Case& c : cases) {
        Strings strings = kExampleStrings;
        for (auto& [k, v] : strings)
            if (k == c.key) v = c.value;
        engine::LogCapture cap;
        const auto map = Read(nullptr, strings);
        ASSERT_TRUE(map) << c.name;
        EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "Loading grid properties: \"" + c.key + "\" is damaged"))
            << c.name;
        c.check(*map);
    }
}

TEST(GridSaveStringsTest, AGridOfManyThousandCellsReadsBackEveryCellAsItsOwnRecord) {
    // 120 x 100 cells written from one map, with the odd unreadable cell in a copy of the text.
    GridPropertyDetailsMap cells;
    // Cells are added in the order of x * 100 + y, and the day count is that number modulo 7,
    // minus 1, so it runs from -1 to 5 and differs between neighbours. Cell (1, 0) is number 100
    // and gets 100 % 7 - 1 = 1. Items read one place off would therefore show up as wrong counts.
    for (int x = 0; x < 120; ++x)
        for (int y = 0; y < 100; ++y) AddCell(cells, x, y)->daysSinceDug = (x * 100 + y) % 7 - 1;
    SceneSave record;
    GridSaveStrings::SaveGridPropertiesUsingStringDictionary(nullptr, record, cells);
    std::string& coordinates = *record.Strings().Find("gC");
    coordinates.replace(0, 3, "x,0");  // the first cell is lost; the others keep their places
    engine::LogCapture cap;
    const auto read = GridSaveStrings::LoadGridPropertiesUsingStringDictionary(nullptr, &record.Strings(), nullptr);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), cells.size() - 1);
    std::vector<const GridPropertyDetails*> seen;
    cells.ForEach([&](const Vector2IntSerializable& c, const std::shared_ptr<GridPropertyDetails>& written) {
        const auto cell = read->Get(c.x, c.y);
        if (c.x == 0 && c.y == 0) {
            EXPECT_FALSE(cell);
            return;
        }
        // On failure this leaves the lambda only; the walk goes on with the next cell.
        ASSERT_TRUE(cell) << c.x << ", " << c.y;
        EXPECT_EQ(cell->gridX, c.x);
        EXPECT_EQ(cell->gridY, c.y);
        EXPECT_EQ(cell->daysSinceDug, written->daysSinceDug) << c.x << ", " << c.y;
        seen.push_back(cell.get());
    });
    // Sorting puts equal addresses side by side, where adjacent_find sees them. The map that was
    // read still owns the records, so the raw pointers stay valid and an address cannot have been
    // reused.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "no two cells share a record";
}

// The two entries for (9, 9) are one cell, and the message counts cells. It goes after the saved
// ones with its authored flags and default days, while (0, 0), known to both sides, keeps its
// saved crop. The saved cells (1, 0) and (0, 1), which the asset does not list, stay.
TEST(GridSaveStringsTest, AssetCellMissingFromTheSaveIsAddedWithItsAuthoredValues) {
    SO_GridProperties asset;
    asset.gridPropertyList = {{GridCoordinate(0, 0), GridBoolProperty::Diggable, true},
                              {GridCoordinate(9, 9), GridBoolProperty::Diggable, true},
                              {GridCoordinate(9, 9), GridBoolProperty::CanDropItem, true}};
    engine::LogCapture cap;
    const auto map = Read(&asset, kExampleStrings);
    ASSERT_TRUE(map);
    EXPECT_TRUE(cap.Contains(engine::LogLevel::Error, "1 cells of the grid asset are missing from \"gC\""));
    EXPECT_EQ(map->Keys(), (std::vector<Vector2IntSerializable>{{0, 0}, {1, 0}, {0, 1}, {9, 9}}));
    const auto added = map->Get(9, 9);
    EXPECT_TRUE(added->isDiggable && added->canDropItem);
    EXPECT_EQ(added->daysSinceDug, -1);
    EXPECT_EQ(map->Get(0, 0)->plant, (PlantDetails{1034, 3, false}));
}

// Mangled copies of a valid save: every outcome is a map or a log line, never a crash.
TEST(GridSaveStringsTest, RandomlyMangledStringsNeverCrash) {
    const std::string alphabet = "0123456789-+?|,x ";
    // A fixed start value makes every run produce the same edits, so a failure can be repeated.
    // The unsigned arithmetic wraps at 32 bits by definition.
    uint32_t state = 12345;
    auto next = [&state] { return state = state * 1664525u + 1013904223u; };
    SO_GridProperties asset;
    asset.gridPropertyList = {{GridCoordinate(0, 0), GridBoolProperty::Diggable, true}};
    for (int round = 0; round < 2000; ++round) {
        Strings strings = kExampleStrings;
        auto& value = strings[next() % strings.size()].second;
        const uint32_t edit = next() % 3;
        const size_t at = value.empty() ? 0 : next() % value.size();
        if (edit == 0 && !value.empty()) value.erase(at, 1 + next() % 3);
        if (edit == 1) value.insert(at, 1, alphabet[next() % alphabet.size()]);
        if (edit == 2 && !value.empty()) value[at] = alphabet[next() % alphabet.size()];
        engine::LogCapture cap;
        const auto map = Read(round % 2 ? &asset : nullptr, strings);
        ASSERT_TRUE(map);
        // One edit cannot make a fourth pair out of the three: an added comma gives seven items,
        // still three whole pairs. Odd rounds can add (0, 0) from the asset when the edit has
        // changed it, so (7, 0), (1, 0), (0, 1) and the added cell make four.
        EXPECT_LE(map->size(), 4u);
    }
}

}  // namespace
