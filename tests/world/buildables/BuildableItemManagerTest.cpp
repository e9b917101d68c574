#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include "BuildablesFixture.h"
#include "core/save/SaveLoadManager.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "platform/storage/PersistentData.h"
#include "player/movement/MovementInfo.h"

using namespace engine;
using namespace buildablestest;
namespace fs = std::filesystem;

namespace {

using CellSet = std::set<std::pair<int, int>>;

CellSet CellsOf(const BuildableItemManager::Cells& cells) {
    CellSet out;
    for (const auto& c : cells)
        if (c) out.insert({c->gridX, c->gridY});
    return out;
}

std::vector<std::pair<int, int>> OrderOf(const BuildableItemManager::Cells& cells) {
    std::vector<std::pair<int, int>> out;
    for (const auto& c : cells) out.push_back(c ? std::pair{c->gridX, c->gridY} : std::pair{-999, -999});
    return out;
}

bool Blocked(const GridPropertyDetails& c) {
    return !c.isDiggable && !c.canDropItem && !c.canPlaceFurniture && c.isNPCObstacle && !c.isPath;
}
bool Authored(const GridPropertyDetails& c) {
    return c.isDiggable && c.canDropItem && c.canPlaceFurniture && !c.isNPCObstacle && !c.isPath;
}
bool Lists(const GridPropertyDetails& c, const BuildableItemBase* b) {
    return std::find(c.buildables.begin(), c.buildables.end(), b) != c.buildables.end();
}

struct BuildListener {
    std::vector<std::string> built;
    void OnBuilt(const InvItemDefinition& d) { built.push_back(d.name()); }
};

std::string RecordText(const BuildableItemManager& m, const std::string& scene) {
    const SceneSave* s = m.GetGameObjectSave()->sceneData.Find(scene);
    const std::string* text = s && s->stringDictionary ? s->stringDictionary->Find("BuildingManager") : nullptr;
    return text ? *text : std::string();
}

void PutRecord(BuildableItemManager& m, const std::string& scene, const std::string& text) {
    SceneSave s;
    s.Strings().Set("BuildingManager", text);
    m.GetGameObjectSave()->sceneData.Set(scene, std::move(s));
}

BuildableItemInfo Record(BuildableItemType type, int x, int y, std::vector<std::string> data) {
    BuildableItemInfo info;
    info.type = type;
    info.positionInt = {x, y, 0};
    info.data = std::move(data);
    return info;
}

// Comes up, then fails in its last set-up step.
class FailingSetupBuildable : public BuildableItemBase {
public:
    void OnBuildableItemManagerFinishedInitialization() override { throw std::runtime_error("set-up failed"); }
};
HOLLOWMERE_REGISTER_COMPONENT(FailingSetupBuildable)

}  // namespace

// --- Footprints and offsets -------------------------------------------------------------------

struct FootprintCase {
    const char* item;
    Direction facing;                        // None: the regular "Size" rule
    std::vector<std::pair<int, int>> cells;  // in footprint order, anchor (10, 5)
    Vector3 offset;
};

class FootprintTest : public BuildablesTest, public ::testing::WithParamInterface<FootprintCase> {};

TEST_P(FootprintTest, CellsInOrderAndOffsetFollowTheSize) {
    const FootprintCase& c = GetParam();
    const Vector3Int anchor{10, 5, 0};
    Vector2Int size;
    BuildableItemManager::Cells cells;
    Vector3 offset;
    if (c.facing == Direction::None) {
        cells = BuildableItemManager::GetAllOccupiedTiles(size, anchor, Item(c.item));
        offset = BuildableItemManager::GetSizeOffsetForRegularBuildable(Item(c.item));
    } else {
        cells = BuildableItemManager::GetAllOccupiedTilesForBuildableRotatableMulticellular(size, c.facing, anchor,
                                                                                            Item(c.item));
        offset = BuildableItemManager::GetSizeOffsetForBuildableRotatableMulticellular(Item(c.item), c.facing);
    }
    EXPECT_EQ(OrderOf(cells), c.cells);
    EXPECT_EQ(offset, c.offset);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, FootprintTest,
    ::testing::Values(
        FootprintCase{"Wooden Chest", Direction::None, {{10, 5}}, {0.5f, 0.5f, 0}},
        FootprintCase{"Wooden Table", Direction::None, {{9, 5}, {9, 6}, {10, 5}, {10, 6}}, {0, 0, 0}},
        FootprintCase{"Bench", Direction::None, {{9, 5}, {9, 6}, {10, 5}, {10, 6}, {11, 5}, {11, 6}}, {0.5f, 0, 0}},
        FootprintCase{
            "Tent",
            Direction::None,
            {{8, 5}, {8, 6}, {8, 7}, {9, 5}, {9, 6}, {9, 7}, {10, 5}, {10, 6}, {10, 7}, {11, 5}, {11, 6}, {11, 7}},
            {0, 0, 0}},
        FootprintCase{"Hoe", Direction::None, {}, {0, 0, 0}},
        FootprintCase{"Sofa", Direction::Up, {{9, 5}, {10, 5}}, {0, 0, 0}},
        FootprintCase{"Sofa", Direction::Down, {{9, 5}, {10, 5}}, {0, 0, 0}},
        FootprintCase{"Sofa", Direction::Left, {{10, 5}, {10, 6}, {10, 7}}, {0.5f, 0, 0}},
        FootprintCase{"Sofa", Direction::Right, {{10, 5}, {10, 6}, {10, 7}}, {0.5f, 0, 0}}));

TEST_F(BuildablesTest, FootprintRuleAtItsEdges) {
    struct Case {
        std::optional<Vector2Int> size;
        std::vector<std::pair<int, int>> cells;
        Vector3 offset;
    };
    const Case cases[] = {
        {std::nullopt, {}, {0, 0, 0}},
        {Vector2Int{0, 3}, {}, {0, 0, 0}},
        {Vector2Int{2, 0}, {}, {0, 0, 0}},
        {Vector2Int{-3, 1}, {}, {0, 0, 0}},  // a negative odd width has remainder -1: no shift
        {Vector2Int{4, 1}, {{3, 0}, {4, 0}, {5, 0}, {6, 0}}, {0, 0, 0}},
        {Vector2Int{1, 2}, {{5, 0}, {5, 1}}, {0.5f, 0, 0}},
        {Vector2Int{1000000, 1000000}, {}, {0, 0, 0}},  // absurd sizes take no cells (and no memory)
    };
    for (const Case& c : cases) {
        Vector2Int read;
        BuildableItemManager::Cells cells;
        BuildableItemManager::AddAllOccupiedTiles(read, {5, 0, 0}, c.size, cells);
        EXPECT_EQ(OrderOf(cells), c.cells);
        EXPECT_EQ(read, c.size.value_or(Vector2Int{0, 0}));
        if (c.size.value_or(Vector2Int{0, 0}).x < 1000) {
            EXPECT_EQ(BuildableItemManager::GetOffsetForBuildableWithAttribut(c.size), c.offset);
        }
    }
    // Footprints at the ends of the int range take no cells rather than running past them.
    for (const Vector3Int anchor : {Vector3Int{2147483647, 0, 0}, Vector3Int{0, 2147483647, 0},
                                    Vector3Int{-2147483647 - 1, 0, 0}, Vector3Int{0, 2147483647 - 200, 0}}) {
        Vector2Int read;
        BuildableItemManager::Cells cells;
        LogCapture log;
        BuildableItemManager::AddAllOccupiedTiles(read, anchor, Vector2Int{3, 2}, cells);
        EXPECT_TRUE(cells.empty()) << anchor.x << ", " << anchor.y;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "reaches past the end of any grid"));
    }
    // Cells beyond the grid are listed as empty entries, in place.
    Vector2Int read;
    BuildableItemManager::Cells cells;
    BuildableItemManager::AddAllOccupiedTiles(read, {0, kGridSide - 1, 0}, Vector2Int{2, 2}, cells);
    EXPECT_EQ(OrderOf(cells),
              (std::vector<std::pair<int, int>>{{-999, -999}, {-999, -999}, {0, kGridSide - 1}, {-999, -999}}));
}

// --- Placing and removal -------------------------------------------------------------------------

TEST_F(BuildablesTest, PlacingBlocksExactlyTheFootprintAndListsTheObject) {
    EnterScene("Scene1_Farm");
    BuildListener listener;
    manager->ItemBuilded.Subscribe(&listener, &BuildListener::OnBuilt);

    BuildableItemBase* bench = PlaceAt("Bench", 6, 14);
    ASSERT_NE(bench, nullptr);
    const CellSet footprint{{5, 14}, {5, 15}, {6, 14}, {6, 15}, {7, 14}, {7, 15}};
    EXPECT_EQ(CellsOf(bench->occupiedTiles), footprint);
    for (int x = 0; x < kGridSide; ++x)
        for (int y = 0; y < kGridSide; ++y) {
            const auto& c = *Cell(x, y);
            if (footprint.count({x, y})) {
                EXPECT_TRUE(Blocked(c)) << x << "," << y;
                EXPECT_TRUE(Lists(c, bench)) << x << "," << y;
            } else if (c.buildables.empty()) {
                EXPECT_TRUE(Authored(c)) << x << "," << y;
            }
        }
    EXPECT_EQ(bench->position, Vector3IntSerializable(6, 14, 0));
    EXPECT_EQ(bench->transform().position(), (Vector3{6.5f, 14, 0}));
    EXPECT_EQ(bench->gameObject().parent(), GameObject::FindWithTag("BuildingsParentTransform"));
    EXPECT_FALSE(bench->buildedAtCompilationTime);
    EXPECT_EQ(listener.built, std::vector<std::string>{"Bench"});

    BuildableItemBase* chest = PlaceAt("Wooden Chest", 2, 2);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->transform().position(), (Vector3{2.5f, 2.5f, 0}));
    EXPECT_FALSE(IdOf(*chest).empty());
    EXPECT_NE(IdOf(*chest), IdOf(*bench));
    EXPECT_EQ(static_cast<StatefulBuildable*>(chest)->loads, 0) << "a placed object has no saved state to load";

    // Placing at a position (spawners) does not count as building.
    manager->InstantiateBuildingFromInPosition(Item("Stool"), {Cell(20, 20)}, {20, 20, 0}, Item("Stool"));
    EXPECT_EQ(listener.built.size(), 2u);
    EXPECT_EQ(manager->allBuildingsOnScene().size(), 3u);
    manager->ItemBuilded.Unsubscribe(&listener, &BuildListener::OnBuilt);
}

TEST_F(BuildablesTest, AStateThatWouldNotReadBackStoresNothingAndKeepsTheLastRecord) {
    EnterScene("Scene1_Farm");
    auto* chest = static_cast<StatefulBuildable*>(PlaceAt("Wooden Chest", 2, 2));
    ASSERT_NE(chest, nullptr);
    chest->state = "full";
    manager->ISaveableStoreScene("Scene1_Farm");
    const auto kept = manager->GetBuildableItemInfoForScene("Scene1_Farm");
    ASSERT_TRUE(kept);

    chest->state = "unpackable";
    EXPECT_THROW(manager->ISaveableStoreScene("Scene1_Farm"), engine::InvPayloadError);
    const auto after = manager->GetBuildableItemInfoForScene("Scene1_Farm");
    ASSERT_TRUE(after);
    ASSERT_EQ(after->size(), kept->size());
    const BuildableItemInfo* stored = manager->StoredBuilding("Scene1_Farm", IdOf(*chest));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->data.at(1), "full") << "the chest's last stored contents stay";
}

TEST_F(BuildablesTest, AnItemWithoutTemplateOrACursorIsNotPlaced) {
    EnterScene("Scene1_Farm");
    LogCapture log;
    EXPECT_EQ(manager->InstantiateBuildingFromInPosition(Item("Hoe"), {}, {1, 1, 0}, Item("Hoe")), nullptr);
    EXPECT_TRUE(log.Contains("names no template"));
    manager->SetCursorManager(nullptr, nullptr);
    EXPECT_EQ(PlaceAt("Wooden Chest", 1, 1), nullptr);
    EXPECT_TRUE(log.Contains("no grid cursor"));
    EXPECT_TRUE(manager->allBuildingsOnScene().empty());
    EXPECT_TRUE(Cell(1, 1)->buildables.empty());
}

TEST_F(BuildablesTest, RemovalRestoresTheCellsAndDropsTheObjectFromTheIndexes) {
    EnterScene("Scene1_Farm");
    EXPECT_FALSE(manager->FindBuildings(BuildableItemType::WoodenTable).has_value()) << "never placed since the load";

    BuildableItemBase* table = PlaceAt("Wooden Table", 15, 15);
    BuildableItemBase* stool = PlaceAt("Stool", 15, 15);  // a small object on the table's cell
    ASSERT_TRUE(table && stool);
    ASSERT_EQ(Cell(15, 15)->buildables.size(), 2u);

    manager->RemoveBuildable(*stool);
    EXPECT_FALSE(manager->ContainsBuilding(stool));
    EXPECT_FALSE(Lists(*Cell(15, 15), stool));
    // The table's cell gets its authored flags back, then furniture is forbidden again.
    const auto& shared = *Cell(15, 15);
    EXPECT_TRUE(shared.isDiggable && shared.canDropItem && !shared.isNPCObstacle);
    EXPECT_FALSE(shared.canPlaceFurniture);
    EXPECT_TRUE(Blocked(*Cell(14, 16))) << "the table's other cells stay as they were";

    manager->RemoveBuildable(*table);
    for (const auto& [x, y] : CellSet{{14, 15}, {14, 16}, {15, 15}, {15, 16}}) {
        EXPECT_TRUE(Authored(*Cell(x, y))) << x << "," << y;
        EXPECT_TRUE(Cell(x, y)->buildables.empty());
    }
    const auto tables = manager->FindBuildings(BuildableItemType::WoodenTable);
    ASSERT_TRUE(tables.has_value()) << "the kind's list stays until the next scene load";
    EXPECT_TRUE(tables->empty());
    EXPECT_TRUE(manager->allBuildingsOnScene().empty());
}

TEST_F(BuildablesTest, ChoppingDropsTheItemRemovesAndDestroysTheObject) {
    EnterScene("Scene1_Farm");
    BuildableItemBase* fence = PlaceAt("Wooden Fence", 4, 9);
    ASSERT_NE(fence, nullptr);
    Ref<GameObject> object = &fence->gameObject();
    EXPECT_TRUE(fence->CanBeChopped());
    EXPECT_EQ(fence->CantBeUsedByToolMessage(), "");
    fence->Chop(1, MovementInfo{}, nullptr);
    EXPECT_FALSE(manager->ContainsBuilding(fence));
    EXPECT_TRUE(Authored(*Cell(4, 9)));
    EXPECT_TRUE(object) << "destroyed at the end of the frame";
    Tick();
    EXPECT_FALSE(object);
    EXPECT_TRUE(Cell(4, 9)->buildables.empty());
}

TEST_F(BuildablesTest, RemovingABuildingTakesItsInteriorRecordAlong) {
    EnterScene("Scene1_Farm");
    BuildableItemBase* tent = PlaceAt("Tent", 12, 2);
    ASSERT_NE(tent, nullptr);
    const std::string interior = tent->GetName();
    EXPECT_EQ(interior, "Scene1_Farm | Tent | 12 2 0");
    EXPECT_EQ(manager->GetInteriorForBuilding(BuildableItemType::Tent), "T_TentInterior");
    EXPECT_EQ(manager->GetInteriorForBuilding(BuildableItemType::WoodenChest), "");

    EXPECT_TRUE(manager->DoesBuildingContainsOtherBuildings(*tent)) << "never entered: holds nothing";
    EXPECT_TRUE(manager->DoesBuildingContainsItems(*tent));
    PutRecord(
        *manager, interior,
        inv::WrapToJson(BuildableItemManager::SaveDataContainer{{Record(BuildableItemType::Stool, 1, 1, {"x", ""})}}));
    EXPECT_FALSE(manager->DoesBuildingContainsOtherBuildings(*tent));
    ASSERT_TRUE(manager->BuildingsInsideBuilding(*tent).has_value());
    PutRecord(*manager, interior, inv::WrapToJson(BuildableItemManager::SaveDataContainer{}));
    EXPECT_TRUE(manager->DoesBuildingContainsOtherBuildings(*tent)) << "an empty record holds nothing either";

    manager->RemoveBuildable(*tent);
    EXPECT_EQ(manager->GetGameObjectSave()->sceneData.Find(interior), nullptr);
    BuildableItemBase* again = PlaceAt("Tent", 12, 2);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(manager->GetBuildableItemInfoForScene(again->GetName()).has_value());
}

TEST_F(BuildablesTest, FindByKindAndPurpose) {
    EnterScene("Scene1_Farm");
    BuildableItemBase* fenceA = PlaceAt("Wooden Fence", 1, 20);
    BuildableItemBase* tent = PlaceAt("Tent", 8, 18);
    BuildableItemBase* fenceB = PlaceAt("Wooden Fence", 2, 20);
    BuildableItemBase* chest = PlaceAt("Wooden Chest", 3, 20);
    using P = BuildableItemPurpose;
    const std::pair<P, std::vector<BuildableItemBase*>> byPurpose[] = {
        {P::BuildableCanBeChangedDependingOnNeighbours, {fenceA, fenceB}},
        {P::Building, {tent}},
        {P::Other, {chest}},
        {P::SleepingItem, {}},
    };
    for (const auto& [purpose, expected] : byPurpose) {
        EXPECT_EQ(manager->FindAllBuildingsByPurpose(purpose), expected) << static_cast<int>(purpose);
        EXPECT_EQ(manager->FindBuildingByPurpose(purpose), expected.empty() ? nullptr : expected.front());
    }
    EXPECT_EQ(manager->FindBuildings(BuildableItemType::WoodenFence),
              (std::vector<BuildableItemBase*>{fenceA, fenceB}));

    // The next scene load empties the indexes.
    LeaveScene("Scene1_Farm");
    EnterScene("Scene2_Town");
    EXPECT_FALSE(manager->FindBuildings(BuildableItemType::WoodenFence).has_value());
    EXPECT_EQ(manager->FindBuildingByPurpose(P::Building), nullptr);
}

// --- Scene records -------------------------------------------------------------------------------

TEST_F(BuildablesTest, StoringWritesTheRecordAndReturningRebuildsTheSameObjects) {
    EnterScene("Scene1_Farm");
    // First visit: authored objects and fixtures occupy their cells but are not indexed.
    EXPECT_TRUE(Blocked(*Cell(3, 3)));
    for (const auto& [x, y] : CellSet{{9, 10}, {9, 11}, {10, 10}, {10, 11}}) EXPECT_TRUE(Blocked(*Cell(x, y)));
    EXPECT_TRUE(manager->allBuildingsOnScene().empty());

    auto* chest = static_cast<StatefulBuildable*>(PlaceAt("Wooden Chest", 6, 6));
    chest->state = "7 apples";
    auto* sofa = static_cast<FacingBuildable*>(PlaceAt("Sofa", 16, 3, Direction::Right));
    ASSERT_TRUE(chest && sofa);
    EXPECT_EQ(sofa->direction, Direction::Right);
    EXPECT_EQ(CellsOf(sofa->occupiedTiles), (CellSet{{16, 3}, {16, 4}, {16, 5}}));
    const std::string chestId = IdOf(*chest), sofaId = IdOf(*sofa);
    const std::string chestKey = chest->SaverKey();

    LeaveScene("Scene1_Farm");
    BuildableItemManager::SaveDataContainer written;
    ASSERT_TRUE(inv::UnwrapFromJson(RecordText(*manager, "Scene1_Farm"), written));
    ASSERT_EQ(written.buildingInfos.size(), 3u) << "the authored chest and the two placed objects; never the fixture";
    const auto& authored = written.buildingInfos[0];
    EXPECT_TRUE(authored.buildedAtCompilationTime);
    EXPECT_EQ(authored.data, (std::vector<std::string>{kAuthoredChestId, ""}));
    EXPECT_EQ(written.buildingInfos[1].type, BuildableItemType::WoodenChest);
    EXPECT_EQ(written.buildingInfos[1].positionInt, Vector3IntSerializable(6, 6, 0));
    EXPECT_EQ(written.buildingInfos[1].data, (std::vector<std::string>{chestId, "7 apples"}));
    EXPECT_EQ(written.buildingInfos[2].data, (std::vector<std::string>{sofaId, "", "2"}));
    for (const auto& info : written.buildingInfos) EXPECT_EQ(info.position, Vector3SerializableStruct(0, 0, 0));

    // The scene's objects are gone and no cell lists them.
    EXPECT_TRUE(Cell(6, 6)->buildables.empty());

    EnterScene("Scene2_Town");
    LeaveScene("Scene2_Town");
    EnterScene("Scene1_Farm");

    const auto chests = manager->FindBuildings(BuildableItemType::WoodenChest);
    ASSERT_TRUE(chests.has_value());
    ASSERT_EQ(chests->size(), 2u);
    auto* authoredCopy = static_cast<StatefulBuildable*>((*chests)[0]);
    auto* chestCopy = static_cast<StatefulBuildable*>((*chests)[1]);
    EXPECT_EQ(IdOf(*authoredCopy), kAuthoredChestId) << "the authored object comes back with its own ID";
    EXPECT_TRUE(authoredCopy->buildedAtCompilationTime);
    EXPECT_EQ(FindObjectsOfType<StatefulBuildable>().size(), 2u) << "the authored original was replaced, not doubled";
    EXPECT_EQ(IdOf(*chestCopy), chestId);
    EXPECT_EQ(chestCopy->state, "7 apples");
    EXPECT_EQ(chestCopy->SaverKey(), chestKey);
    EXPECT_EQ(chestCopy->transform().position(), (Vector3{6.5f, 6.5f, 0}));
    EXPECT_TRUE(Lists(*Cell(6, 6), chestCopy) && Blocked(*Cell(6, 6)));

    const auto sofas = manager->FindBuildings(BuildableItemType::WoodenChair);
    ASSERT_TRUE(sofas && sofas->size() == 1u);
    auto* sofaCopy = static_cast<FacingBuildable*>((*sofas)[0]);
    EXPECT_EQ(IdOf(*sofaCopy), sofaId);
    EXPECT_EQ(sofaCopy->direction, Direction::Right);
    EXPECT_EQ(CellsOf(sofaCopy->occupiedTiles), (CellSet{{16, 3}, {16, 4}, {16, 5}}));
    EXPECT_EQ(sofaCopy->transform().position(), (Vector3{16.5f, 3, 0}));
    // The fixture stayed as authored, out of the indexes, on its cells.
    EXPECT_TRUE(Blocked(*Cell(9, 10)) && !Cell(9, 10)->buildables.empty());
    EXPECT_FALSE(manager->FindBuildings(BuildableItemType::WoodenTable).has_value());
    EXPECT_FALSE(Cell(9, 10)->buildables.front()->CanBeChopped());
}

TEST_F(BuildablesTest, AFacingInTheRecordChoosesTheMulticellFootprint) {
    EnterScene("Scene2_Town");
    PutRecord(*manager, "Scene1_Farm",
              inv::WrapToJson(BuildableItemManager::SaveDataContainer{{
                  Record(BuildableItemType::WoodenChair, 4, 4, {"11111111-0000-4000-8000-000000000001", "", "2"}),
                  Record(BuildableItemType::WoodenChair, 8, 8, {"11111111-0000-4000-8000-000000000002", ""}),
              }}));
    LeaveScene("Scene2_Town");
    EnterScene("Scene1_Farm");
    const auto sofas = manager->FindBuildings(BuildableItemType::WoodenChair);
    ASSERT_TRUE(sofas && sofas->size() == 2u);
    EXPECT_EQ(CellsOf((*sofas)[0]->occupiedTiles), (CellSet{{4, 4}, {4, 5}, {4, 6}}));
    EXPECT_EQ((*sofas)[0]->transform().position(), (Vector3{4.5f, 4, 0}));
    EXPECT_EQ(CellsOf((*sofas)[1]->occupiedTiles), (CellSet{{7, 8}, {8, 8}}))
        << "without a facing: the \"Size\" footprint";
    EXPECT_EQ((*sofas)[1]->transform().position(), (Vector3{8, 8, 0}));
}

TEST_F(BuildablesTest, ASceneWithOnlyFixturesStoresAnEmptyRecordAndKeepsThem) {
    Content::RegisterScene("Scene1_Farm", R"({"objects": [
        {"name": "Buildings", "tag": "BuildingsParentTransform"},
        {"name": "Well", "position": [10.2, 10.7, 0], "components": [
            {"type": "BuildableItemBase", "buildableType": "WoodenTable", "itemDefinition": "Wooden Table",
             "buildedAtCompilationTimeAndWontBeSaved": true}]}]})");
    EnterScene("Scene1_Farm");
    LeaveScene("Scene1_Farm");
    std::vector<BuildableItemInfo> records;
    ASSERT_TRUE(manager->GetBuildingsForScene("Scene1_Farm", records));
    EXPECT_TRUE(records.empty());
    FreshGrid();  // as if the cells were read back authored
    EnterScene("Scene1_Farm");
    EXPECT_EQ(FindObjectsOfType<BuildableItemBase>().size(), 1u);
    EXPECT_TRUE(Blocked(*Cell(10, 11)));
    EXPECT_TRUE(manager->allBuildingsOnScene().empty());
}

TEST_F(BuildablesTest, ARecordAtTheEndOfTheIntRangeIsRefusedAndTheOthersRebuilt) {
    EnterScene("Scene2_Town");
    PutRecord(
        *manager, "Scene1_Farm",
        inv::WrapToJson(BuildableItemManager::SaveDataContainer{{
            Record(BuildableItemType::Stool, 2147483647, 3, {"33333333-0000-4000-8000-000000000001", ""}),
            Record(BuildableItemType::WoodenChair, 3, 2147483647, {"33333333-0000-4000-8000-000000000002", "", "2"}),
            Record(BuildableItemType::WoodenTable, -2147483647 - 1, 4, {"33333333-0000-4000-8000-000000000003", ""}),
            Record(BuildableItemType::Stool, 5, 5, {"33333333-0000-4000-8000-000000000004", ""}),
        }}));
    LeaveScene("Scene2_Town");
    LogCapture log;
    EnterScene("Scene1_Farm");
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(log.Contains(LogLevel::Error, "the record 33333333-0000-4000-8000-00000000000" + std::to_string(i)))
            << i;
    EXPECT_TRUE(log.Contains("past the end of any grid; skipped"));
    const auto stools = manager->FindBuildings(BuildableItemType::Stool);
    ASSERT_TRUE(stools && stools->size() == 1u);
    EXPECT_EQ(IdOf(*(*stools)[0]), "33333333-0000-4000-8000-000000000004");
    for (const BuildableItemType kind : {BuildableItemType::WoodenChair, BuildableItemType::WoodenTable}) {
        const auto built = manager->FindBuildings(kind);
        EXPECT_TRUE(!built || built->empty()) << static_cast<int>(kind);
    }
}

TEST_F(BuildablesTest, ATemplateNestedPastTheBuildingDepthNamesNoKind) {
    // The kind stands deeper than objects are built, so no object of the template would carry it.
    std::string deep;
    for (int i = 0; i < 20000; ++i) deep += R"({"name": "Level", "children": [)";
    deep += Template("Deepest", "BuildableItemBase", "Stool", "Stool");
    for (int i = 0; i < 20000; ++i) deep += "]}";
    Content::RegisterTemplate("T_Stool", deep);
    LogCapture log;
    manager->BuildRegistry();
    EXPECT_TRUE(manager->GetTemplate(BuildableItemType::Stool).empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the template \"T_Stool\" of Stool carries no buildable"));
    EXPECT_EQ(manager->GetTemplate(BuildableItemType::WoodenChest), "T_Chest");
}

TEST_F(BuildablesTest, BadRecordsAreLoggedAndKeptAndTheRestIsRebuilt) {
    EnterScene("Scene2_Town");
    PutRecord(
        *manager, "Scene1_Farm",
        inv::WrapToJson(BuildableItemManager::SaveDataContainer{{
            Record(static_cast<BuildableItemType>(4242), 1, 1, {"22222222-0000-4000-8000-000000000001", ""}),
            Record(BuildableItemType::Candle, 2, 2, {"22222222-0000-4000-8000-000000000002", ""}),
            Record(BuildableItemType::Stool, 3, 3, {"", ""}),
            Record(BuildableItemType::Stool, 4, 4, {}),
            Record(BuildableItemType::Stool, 5, 5, {"22222222-0000-4000-8000-000000000005"}),
            Record(BuildableItemType::WoodenChair, 6, 6, {"22222222-0000-4000-8000-000000000006", "", "sideways"}),
            Record(BuildableItemType::Stool, 7, 7, {"22222222-0000-4000-8000-000000000005", ""}),
            Record(BuildableItemType::WoodenChest, 8, 8, {"22222222-0000-4000-8000-000000000008", "broken"}),
        }}));
    LeaveScene("Scene2_Town");
    LogCapture log;
    EnterScene("Scene1_Farm");
    EXPECT_TRUE(log.Contains("kind 4242 has no registered template")) << "an unknown kind";
    EXPECT_TRUE(log.Contains("kind Candle has no registered template")) << "a kind without a template";
    EXPECT_TRUE(log.Contains("has no ID; skipped"));
    EXPECT_TRUE(log.Contains("carries no state of its own"));
    EXPECT_TRUE(log.Contains("is held by another live object"));
    const auto stools = manager->FindBuildings(BuildableItemType::Stool);
    ASSERT_TRUE(stools && stools->size() == 2u);
    EXPECT_EQ(IdOf(*(*stools)[0]), "22222222-0000-4000-8000-000000000005");
    EXPECT_NE(IdOf(*(*stools)[1]), IdOf(*(*stools)[0])) << "a duplicate ID is not shared";
    const auto chairs = manager->FindBuildings(BuildableItemType::WoodenChair);
    ASSERT_TRUE(chairs && chairs->size() == 1u);
    EXPECT_EQ(CellsOf((*chairs)[0]->occupiedTiles), (CellSet{{5, 6}, {6, 6}})) << "an unreadable facing is None";
    EXPECT_TRUE(log.Contains("could not read its saved state"));
    const auto chests = manager->FindBuildings(BuildableItemType::WoodenChest);
    ASSERT_TRUE(chests && chests->size() == 1u) << "rebuilt with its new state";
    EXPECT_TRUE(Lists(*Cell(8, 8), (*chests)[0]));

    // An object whose state cannot be written is stored without it, and the others with theirs.
    static_cast<StatefulBuildable*>((*chests)[0])->state = "unsaveable";
    manager->ISaveableStoreScene("Scene1_Farm");
    EXPECT_TRUE(log.Contains("could not give its state"));
    const auto stored = manager->GetBuildableItemInfoForScene("Scene1_Farm");
    ASSERT_EQ(stored->size(), 8u) << "two stools, the chair and the chest, then the four not rebuilt";
    // What could not be rebuilt goes back as it was read, so a repaired content finds it again.
    const std::vector<std::pair<BuildableItemType, std::vector<std::string>>> kept{
        {static_cast<BuildableItemType>(4242), {"22222222-0000-4000-8000-000000000001", ""}},
        {BuildableItemType::Candle, {"22222222-0000-4000-8000-000000000002", ""}},
        {BuildableItemType::Stool, {"", ""}},
        {BuildableItemType::Stool, {}},
    };
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ((*stored)[4 + i].type, kept[i].first) << i;
        EXPECT_EQ((*stored)[4 + i].data, kept[i].second) << i;
        EXPECT_EQ((*stored)[4 + i].positionInt.x, static_cast<int>(i) + 1) << i;
    }

    // A record that does not parse at all: the scene starts as on its first visit.
    LeaveScene("Scene1_Farm");
    PutRecord(*manager, "Scene1_Farm", "{not json");
    FreshGrid();
    EnterScene("Scene1_Farm");
    EXPECT_TRUE(log.Contains("the record of Scene1_Farm is not readable"));
    EXPECT_TRUE(manager->allBuildingsOnScene().empty());
    EXPECT_TRUE(Blocked(*Cell(3, 3))) << "the authored chest is live and occupies its cell";
}

TEST_F(BuildablesTest, AKeptRecordIsRebuiltOnceTheContentKnowsItsKindAgain) {
    constexpr const char* kCandle = "22222222-0000-4000-8000-0000000000c0";
    EnterScene("Scene2_Town");
    PutRecord(*manager, "Scene1_Farm",
              inv::WrapToJson(BuildableItemManager::SaveDataContainer{{
                  Record(BuildableItemType::Candle, 2, 2, {kCandle, ""}),
                  Record(BuildableItemType::Stool, 5, 5, {"22222222-0000-4000-8000-0000000000c1", ""}),
              }}));
    LeaveScene("Scene2_Town");
    {
        LogCapture quiet;  // the candle has no template yet
        EnterScene("Scene1_Farm");
    }
    EXPECT_FALSE(manager->FindBuildings(BuildableItemType::Candle));
    LeaveScene("Scene1_Farm");
    EnterScene("Scene2_Town");
    LeaveScene("Scene2_Town");

    // The content is repaired: the kind has its template and item again.
    Content::RegisterTemplate("T_Candle", Template("T_Candle", "BuildableItemBase", "Candle", "Stool"));
    manager->RegisterBuildable(BuildableItemType::Candle, "T_Candle", &Definition("Stool"));
    FreshGrid();
    EnterScene("Scene1_Farm");
    const auto candles = manager->FindBuildings(BuildableItemType::Candle);
    ASSERT_TRUE(candles && candles->size() == 1u) << "the candle survived two stores while it could not be built";
    EXPECT_EQ(IdOf(*(*candles)[0]), kCandle);
    EXPECT_TRUE(Lists(*Cell(2, 2), (*candles)[0]));
    ASSERT_TRUE(manager->FindBuildings(BuildableItemType::Stool));
    EXPECT_EQ(manager->FindBuildings(BuildableItemType::Stool)->size(), 1u);
}

TEST_F(BuildablesTest, AnObjectThatFailsAfterComingUpIsStoredOnceNotKeptBesideItself) {
    constexpr const char* kFailing = "22222222-0000-4000-8000-0000000000d0";
    Content::RegisterTemplate("T_Failing", Template("T_Failing", "FailingSetupBuildable", "Candle", "Stool"));
    manager->RegisterBuildable(BuildableItemType::Candle, "T_Failing", &Definition("Stool"));
    EnterScene("Scene2_Town");
    PutRecord(*manager, "Scene1_Farm",
              inv::WrapToJson(BuildableItemManager::SaveDataContainer{{
                  Record(BuildableItemType::Candle, 2, 2, {kFailing, ""}),
              }}));
    LeaveScene("Scene2_Town");
    LogCapture log;
    EnterScene("Scene1_Farm");
    EXPECT_TRUE(log.Contains("could not be rebuilt (set-up failed)"));
    manager->ISaveableStoreScene("Scene1_Farm");
    const auto stored = manager->GetBuildableItemInfoForScene("Scene1_Farm");
    const auto withId = std::count_if(stored->begin(), stored->end(), [&](const BuildableItemInfo& info) {
        return !info.data.empty() && info.data[0] == kFailing;
    });
    EXPECT_EQ(withId, 1);
}

// A placed object survives a save, a quit and a fresh start with its ID, its state and its cells.
class BuildablesSaveFileTest : public BuildablesTest {
protected:
    fs::path folder;
    SaveLoadManager* saveLoad = nullptr;

    void SetUp() override {
        folder = fs::temp_directory_path() / ("hollowmere-buildables-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        PersistentData::SetFolder(folder);
        BuildablesTest::SetUp();
        MakeSaveLoad();
    }
    void TearDown() override {
        BuildablesTest::TearDown();
        PersistentData::SetFolder({});
        fs::remove_all(folder);
    }
    void MakeSaveLoad() {
        saveLoad = GameObject::Create("SaveLoadManager")->AddComponent<SaveLoadManager>();
        // The manager registered before the registry existed; register it now.
        manager->ISaveableDeregister();
        manager->ISaveableRegister();
    }
};

TEST_F(BuildablesSaveFileTest, APlacedObjectSurvivesSaveQuitAndLoad) {
    EnterScene("Scene1_Farm");
    auto* chest = static_cast<StatefulBuildable*>(PlaceAt("Wooden Chest", 11, 4));
    ASSERT_NE(chest, nullptr);
    chest->state = "3 stones";
    const std::string id = IdOf(*chest), key = chest->SaverKey();
    saveLoad->SaveDataToFile(true, false);
    ASSERT_TRUE(fs::exists(SaveLoadManager::FullPath()));

    // Quit: nothing of this run remains but the file.
    Engine::Reset();
    FreshGrid();
    MakeManager();
    MakeSaveLoad();
    saveLoad->LoadDataFromFile();
    EnterScene("Scene1_Farm");

    const auto chests = manager->FindBuildings(BuildableItemType::WoodenChest);
    ASSERT_TRUE(chests.has_value());
    StatefulBuildable* back = nullptr;
    for (auto* b : *chests)
        if (IdOf(*b) == id) back = static_cast<StatefulBuildable*>(b);
    ASSERT_NE(back, nullptr) << "the chest is rebuilt with its ID";
    EXPECT_EQ(back->state, "3 stones");
    EXPECT_EQ(back->SaverKey(), key);
    EXPECT_EQ(back->position, Vector3IntSerializable(11, 4, 0));
    EXPECT_EQ(CellsOf(back->occupiedTiles), (CellSet{{11, 4}}));
    EXPECT_TRUE(Blocked(*Cell(11, 4)) && Lists(*Cell(11, 4), back));
    EXPECT_EQ(back->transform().position(), (Vector3{11.5f, 4.5f, 0}));
}

TEST_F(BuildablesTest, NearestFootprintCellAndCentreAtTheCursor) {
    const InvItemInfo bench = InvRegistry::CreateItemInfo(Definition("Bench"), 1);  // 3 x 2 at (10, 5): x 9..11, y 5..6
    const std::pair<Vector3Int, std::optional<Vector3Int>> nearest[] = {
        {{13, 6, 0}, Vector3Int{11, 6, 0}},
        {{10, 0, 0}, Vector3Int{10, 5, 0}},
        {{10, 8, 0}, Vector3Int{10, 6, 0}},
        {{8, 4, 0}, Vector3Int{9, 5, 0}},
        {{10, 5, 3}, Vector3Int{10, 5, 0}},  // the player's z counts, equally for
                                             // every cell
        {{10, 3, 0}, Vector3Int{10, 5, 0}},
        {{8, 7, 0}, Vector3Int{9, 6, 0}},
    };
    for (const auto& [player, expected] : nearest)
        EXPECT_EQ(manager->GetClosestCellGridPositionToPlayer(bench, {10, 5, 0}, player), expected);
    EXPECT_FALSE(manager->GetClosestCellGridPositionToPlayer(bench, {-40, -40, 0}, {0, 0, 0}).has_value())
        << "off the grid";

    cursor->cell = {4, 4, 0};
    EXPECT_EQ(manager->GetCenterOfBuildingPosition(1, 1, false), (Vector3{4, 4, 0})) << "empty hands: no offset";
    cursor->heldItem = Definition("Wooden Chest").DefaultItem();
    EXPECT_EQ(manager->GetCenterOfBuildingPosition(1, 1, false), (Vector3{4.5f, 4.5f, 0}));
    cursor->heldItem = Definition("Bench").DefaultItem();
    EXPECT_EQ(manager->GetCenterOfBuildingPosition(3, 2, false), (Vector3{4.5f, 5, 0}));
    cursor->heldItem = Definition("Sofa").DefaultItem();
    cursor->rotation = Direction::Left;
    EXPECT_EQ(manager->GetCenterOfBuildingPosition(1, 3, true), (Vector3{4.5f, 5.5f, 0}));
}

TEST_F(BuildablesTest, TheConstructionEntryOffsetsThePlacedObjectByTheItemInHand) {
    const Vector3 tableOffset = BuildableItemManager::GetSizeOffsetForRegularBuildable(Item("Wooden Table"));
    const Vector3 benchOffset = BuildableItemManager::GetSizeOffsetForRegularBuildable(Item("Bench"));
    ASSERT_NE(tableOffset, benchOffset);
    cursor->heldItem = nullptr;
    BuildableItemBase* own = PlaceAt("Wooden Table", 4, 4);
    cursor->heldItem = Definition("Bench").DefaultItem();
    BuildableItemBase* held = PlaceAt("Wooden Table", 12, 4);
    ASSERT_TRUE(own && held);
    const Vector3 ownShift = own->transform().position() - Vector3{4, 4, 0};
    const Vector3 heldShift = held->transform().position() - Vector3{12, 4, 0};
    EXPECT_EQ(heldShift - ownShift, benchOffset - tableOffset)
        << "the hand's item, not the placed one, sets the offset";
}
