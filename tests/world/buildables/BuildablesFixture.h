/*
 * Builds the small world the buildable tests run in: an item database, object templates, two
 * scenes, a grid of cells and a manager with a cursor that tests set by hand. An item name leads
 * to its definition, whose attribute names the template to instantiate, so the names in the
 * database and in the registered templates have to agree. The manager reads cells through a static
 * cell source that shares ownership of the current grid. Tests usually enter a scene, place items
 * by name, then leave and re-enter to check saving. SetUp and TearDown install and remove the
 * static state around each test.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/save/GenerateGUID.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvDatabaseLoader.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"
#include "world/buildables/BuildableItemBase.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/buildables/FixedGridCursor.h"
#include "world/buildables/IMulticellularFacing.h"
#include "world/grid/GridPropertyDetails.h"
#include "world/grid/GridPropertyDetailsMap.h"

namespace buildablestest {

// A placed object with state of its own, and a key derived from its ID as sub-savers use.
class StatefulBuildable : public BuildableItemBase {
public:
    // The strings "broken", "unsaveable" and "unpackable" act as switches that make loading or
    // saving throw. Other text round-trips unchanged.
    std::string state;
    // Counts successful loads, so a test can tell one restore from two.
    int loads = 0;
    void LoadData(const std::string& data) override {
        // Thrown before the assignment, so a failed load leaves both the state and the count as
        // they were.
        if (data == "broken") throw std::runtime_error("unreadable state");
        state = data;
        ++loads;
    }
    std::string GetDataToSaveString() const override {
        if (state == "unsaveable") throw std::runtime_error("no state");
        // A different exception type from the line above, so tests can exercise both kinds of
        // failure while saving.
        if (state == "unpackable") throw engine::InvPayloadError("two entries share a hash");
        return state;
    }
    std::string SaverKey() const {
        const auto* id = GetComponent<GenerateGUID>();
        // Without an ID component the key is just "Stateful", which two such objects would share.
        return "Stateful" + (id ? id->GUID() : std::string());
    }
};

// A multi-cell object with a facing.
class FacingBuildable : public BuildableItemBase, public IMulticellularFacing {
public:
    // Kept exactly as applied, so a test can read back the rotation that was handed over.
    Direction direction = Direction::None;
    Direction GetDirection() const override { return direction; }
    void ApplyDirection(Direction d) override { direction = d; }
};

// Fixed IDs let a test name the manager and the authored chest directly, and give both the same
// identity in each run.
inline constexpr const char* kManagerId = "0b0b0b0b-0000-4000-8000-00000000000b";
inline constexpr const char* kAuthoredChestId = "a0a0a0a0-0000-4000-8000-0000000000a1";
// Cells run from 0 to 23 on both axes. A position such as (-5, -5) lies outside the grid.
inline constexpr int kGridSide = 24;

// Each buildable's Template must match a name registered in SetUp. Sizes vary on purpose: the
// table is square, the bench is 3 by 2, and the sofa covers 2 by 1 cells facing up or down but 1
// by 3 facing left or right, so a mixed-up rotation changes the number of cells. The hoe has no
// BuildableItem attribute and serves as an item that cannot be built.
inline const char* kDatabase = R"({
  "categories": [
    {"id": 1, "name": "Buildable"},
    {"id": 2, "name": "Furniture", "parents": ["Buildable"]},
    {"id": 3, "name": "BuildableRotatable", "parents": ["Buildable"]},
    {"id": 4, "name": "BuildableRotatableMulticellular", "parents": ["Buildable"]},
    {"id": 5, "name": "Tools"}
  ],
  "items": [
    {"id": 101, "name": "Wooden Chest", "category": "Furniture",
     "attributes": {"Size": {"IntPair": [1, 1]}, "BuildableItem": {"Template": "T_Chest"}}},
    {"id": 102, "name": "Wooden Table", "category": "Furniture",
     "attributes": {"Size": {"IntPair": [2, 2]}, "BuildableItem": {"Template": "T_Table"}}},
    {"id": 103, "name": "Stool", "category": "Furniture",
     "attributes": {"Size": {"IntPair": [1, 1]}, "BuildableItem": {"Template": "T_Stool"}}},
    {"id": 104, "name": "Tent", "category": "Buildable",
     "attributes": {"Size": {"IntPair": [4, 3]}, "BuildableItem": {"Template": "T_Tent"},
                    "BuildingInterior": {"Template": "T_TentInterior"}}},
    {"id": 105, "name": "Bench", "category": "Furniture",
     "attributes": {"Size": {"IntPair": [3, 2]}, "BuildableItem": {"Template": "T_Bench"}}},
    {"id": 106, "name": "Sofa", "category": "BuildableRotatableMulticellular",
     "attributes": {"Size": {"IntPair": [2, 1]}, "SizeUpDown": {"IntPair": [2, 1]}, "SizeLeftRight": {"IntPair": [1, 3]},
                    "BuildableItem": {"Template": "T_Sofa"}}},
    {"id": 107, "name": "Wooden Fence", "category": "Buildable",
     "attributes": {"Size": {"IntPair": [1, 1]}, "BuildableItem": {"Template": "T_Fence"}}},
    {"id": 108, "name": "Hoe", "category": "Tools"}
  ]
})";

// A buildable template: root object with an ID component and the buildable.
inline std::string Template(const std::string& name, const std::string& component, const std::string& kind,
                            const std::string& item, const std::string& purpose = "Other") {
    // The arguments are pasted into the JSON without escaping, so they must not contain quotes or
    // backslashes.
    return R"({"name": ")" + name + R"(", "components": [{"type": "GenerateGUID"}, {"type": ")" + component +
           R"(", "buildableType": ")" + kind + R"(", "itemDefinition": ")" + item + R"(", "itemPurpose": ")" + purpose +
           R"("}]})";
}

// Scenes, templates, items, a grid of kGridSide x kGridSide cells (diggable, droppable and
// free for furniture, not paths, no obstacles), the manager with its cursor.
class BuildablesTest : public testsupport::EngineTest {
protected:
    std::shared_ptr<GridPropertyDetailsMap> grid;
    BuildableItemManager* manager = nullptr;
    FixedGridCursor* cursor = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // Has to precede any lookup by name, because Definition and PlaceAt read from this
        // registry.
        engine::InvRegistry::Use(engine::InvDatabaseLoader::LoadFromText(kDatabase, "test items"));
        using engine::Content;
        Content::RegisterTemplate("T_Chest", Template("T_Chest", "StatefulBuildable", "WoodenChest", "Wooden Chest"));
        Content::RegisterTemplate("T_Table", Template("T_Table", "BuildableItemBase", "WoodenTable", "Wooden Table"));
        Content::RegisterTemplate("T_Stool", Template("T_Stool", "BuildableItemBase", "Stool", "Stool"));
        Content::RegisterTemplate("T_Tent", Template("T_Tent", "BuildableItemBase", "Tent", "Tent", "Building"));
        Content::RegisterTemplate("T_Bench", Template("T_Bench", "BuildableItemBase", "DarkWoodBench", "Bench"));
        Content::RegisterTemplate("T_Sofa", Template("T_Sofa", "FacingBuildable", "WoodenChair", "Sofa"));
        // The one template here with the purpose for pieces that react to neighbours, though its
        // component is still the plain base class.
        Content::RegisterTemplate("T_Fence", Template("T_Fence", "BuildableItemBase", "WoodenFence", "Wooden Fence",
                                                      "BuildableCanBeChangedDependingOnNeighbours"));
        // The farm holds one authored chest that takes part in saving and one well flagged as
        // never saved. The chest stands at (3.5, 3.5) while its buildable records cell (3, 3). The
        // well stands off any cell centre, at (10.2, 10.7).
        Content::RegisterScene("Scene1_Farm", std::string(R"({"objects": [
            {"name": "Buildings", "tag": "BuildingsParentTransform"},
            {"name": "AuthoredChest", "position": [3.5, 3.5, 0], "components": [
                {"type": "GenerateGUID", "GUID": ")") +
                                                  kAuthoredChestId + R"("},
                {"type": "StatefulBuildable", "buildableType": "WoodenChest", "itemDefinition": "Wooden Chest",
                 "buildedAtCompilationTime": true, "position": [3, 3, 0]}]},
            {"name": "Well", "position": [10.2, 10.7, 0], "components": [
                {"type": "BuildableItemBase", "buildableType": "WoodenTable", "itemDefinition": "Wooden Table",
                 "buildedAtCompilationTimeAndWontBeSaved": true}]}
        ]})");
        // The town starts with no buildables, just the tagged parent object, which makes it a
        // clean second scene for tests that travel.
        Content::RegisterScene("Scene2_Town",
                               R"({"objects": [{"name": "TownBuildings", "tag": "BuildingsParentTransform"}]})");
        // The cell source is in place before the manager is activated.
        FreshGrid();
        MakeManager();
    }

    void TearDown() override {
        // The source is static and its lambda keeps a grid alive, so without this call the grid
        // would carry over into the next test.
        BuildableItemManager::SetCellSource(nullptr);
        EngineTest::TearDown();
        engine::InvRegistry::Reset();
    }

    // A new grid of authored cells, as a fresh start-up builds it.
    void FreshGrid() {
        // Cells fetched from an earlier grid stay valid but are no longer the ones the manager
        // sees, so fetch them again after this call.
        grid = std::make_shared<GridPropertyDetailsMap>();
        for (int x = 0; x < kGridSide; ++x)
            for (int y = 0; y < kGridSide; ++y) {
                auto cell = std::make_shared<GridPropertyDetails>(Vector2IntSerializable{x, y});
                cell->InitDiggable(true);
                cell->InitCanDropItem(true);
                cell->InitCanPlaceFurniture(true);
                grid->Set(Vector2IntSerializable{x, y}, cell);
            }
        // The lambda holds its own pointer to this grid instead of reading the member. Assigning a
        // new grid is therefore not enough: the source has to be set again as well.
        auto map = grid;
        BuildableItemManager::SetCellSource([map](int32_t x, int32_t y) { return map->Get(x, y); });
    }

    void MakeManager() {
        engine::GameObject* o = engine::GameObject::Create("BuildableItemManager");
        // The object stays inactive while it is put together, so the ID is set and the cursor
        // exists before activation.
        o->SetActive(false);
        o->AddComponent<GenerateGUID>()->SetGUID(kManagerId);
        manager = o->AddComponent<BuildableItemManager>();
        cursor = o->AddComponent<FixedGridCursor>();
        o->SetActive(true);
        // One cursor object fills both parameters, so a single assignment to its cell or rotation
        // is seen through either.
        manager->SetCursorManager(cursor, cursor);
    }

    void EnterScene(const std::string& name) {
        // A failed ASSERT in a helper returns from the helper alone. The test goes on, with the
        // steps below skipped.
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync(name)));
        engine::SceneManager::SetActiveScene(engine::SceneManager::GetSceneByName(name));
        // The order matters: the scene is loaded and active before the event goes out, and the
        // saved buildables are restored after it. The closing tick lets work queued by the restore
        // run.
        EventHandler::CallAfterSceneLoadEvent(name);
        manager->ISaveableRestoreScene(name);
        Tick();
    }

    void LeaveScene(const std::string& name) {
        // Storing comes first, because the scene's objects are gone once it is unloaded.
        manager->ISaveableStoreScene(name);
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::UnloadSceneAsync(name)));
    }

    std::shared_ptr<GridPropertyDetails> Cell(int x, int y) const { return grid->Get(x, y); }

    static const engine::InvItemDefinition& Definition(const std::string& name) {
        // Dereferences the lookup directly, so the name must exist in the registry in use.
        return *engine::InvRegistry::GetItemDefinition(std::string_view(name));
    }
    static const engine::InvItem& Item(const std::string& name) { return *Definition(name).DefaultItem(); }

    // What the construction tool does: the footprint at the cursor, then the construction entry.
    BuildableItemBase* PlaceAt(const std::string& itemName, int x, int y, Direction rotation = Direction::None) {
        // The cursor keeps these values after the call. Rotation is written each time, so an
        // earlier facing does not leak into the next placement.
        cursor->cell = {x, y, 0};
        cursor->rotation = rotation;
        const engine::InvItemInfo info = engine::InvRegistry::CreateItemInfo(Definition(itemName), 1);
        engine::Vector2Int size;
        // The size is an output of this call and is not used further; the cells are what the
        // construction entry needs.
        const auto cells = manager->GetAllOccupiedTilesForBuildable(size, cursor->cell, info);
        return manager->InstantiateBuildingFromToolBuildableConstruction(info, cells);
    }

    static std::string IdOf(const BuildableItemBase& b) { return b.GetComponent<GenerateGUID>()->GUID(); }
};

// The bundled content: item database, templates and scenes, on a farm-sized grid of cells free
// for furniture.
class BundledContentBuildablesTest : public BuildablesTest {
protected:
    void SetUp() override {
        // Calls the engine fixture directly and skips BuildablesTest::SetUp, so the test items,
        // templates and scenes above are not registered here.
        testsupport::EngineTest::SetUp();
        engine::Content::SetRoot(testsupport::ContentDir());
        // Drops any database in use, so the small test one cannot stand in for the bundled items.
        engine::InvRegistry::Reset();
        grid = std::make_shared<GridPropertyDetailsMap>();
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 25; ++y) {
                auto cell = std::make_shared<GridPropertyDetails>(Vector2IntSerializable{x, y});
                // Digging and dropping are left at the cell's defaults, unlike in FreshGrid.
                cell->InitCanPlaceFurniture(true);
                grid->Set(Vector2IntSerializable{x, y}, cell);
            }
        auto map = grid;
        BuildableItemManager::SetCellSource([map](int32_t x, int32_t y) { return map->Get(x, y); });
        MakeManager();
    }
};

}  // namespace buildablestest
