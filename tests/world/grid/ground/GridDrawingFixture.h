/*
 * Builds a farm that grid-drawing tests can dig, water and plant, and turns drawn tiles back into
 * numbers they can compare. SetUp fills the tile sets, initialises the manager from registered map
 * data, and adds the two tagged overlays before telling the manager that the scene is loaded.
 * Tests then change a cell's details, ask the manager to draw, and read the result with TileIndex.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Grid.h"
#include "platform/render/Tile.h"
#include "platform/render/Tilemap.h"
#include "tests/support/EngineFixture.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/grid/ground/GridPropertiesGround.h"
#include "world/grid/ground/GridPropertiesPlants.h"
#include "world/grid/ground/GridPropertiesWateringGround.h"

namespace gridtest {

// A 6 x 6 diggable farm with both overlays on a scene grid, and the manager with its three
// drawing components. Each tile set is 47 distinct tiles, so a drawn tile names its index.
class GridDrawingTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Both ends of the range are included, so 0 to 5 gives six cells on each axis.
        engine::Content::RegisterResource("Data/Maps/Scene1_Farm.json", R"({"sceneName": "Scene1_Farm",
          "gridPropertyList": [{"from": [0, 0], "to": [5, 5], "gridBoolProperty": "Diggable", "gridBoolValue": true}]})");
        engine::GameObject* object = engine::GameObject::Create("GridPropertiesManager");
        ground = object->AddComponent<GridPropertiesGround>();
        watering = object->AddComponent<GridPropertiesWateringGround>();
        plants = object->AddComponent<GridPropertiesPlants>();
        ground->dugGround = MakeSet();
        ground->autumnGround = MakeSet();
        ground->winterGround = MakeSet();
        watering->wateredGround = MakeSet();
        manager = object->AddComponent<GridPropertiesManager>();
        manager->SetISaveableUniqueID("grid-manager");
        manager->InitialiseGridProperties();

        engine::GameObject* gridObject = engine::GameObject::Create("Ground");
        gridObject->AddComponent<engine::Grid>();
        decoration1 = AddOverlay(gridObject, "GroundDecoration1");
        decoration2 = AddOverlay(gridObject, "GroundDecoration2");
        // Nothing hands the overlays to the manager, so they have to be in the scene before this
        // call. The restore after it gives the tests the farm's cells to work on.
        manager->AfterSceneLoad("");
        manager->ISaveableRestoreScene("Scene1_Farm");
    }

    static GridPropertiesGround::TileSet MakeSet() {
        GridPropertiesGround::TileSet set;
        // Each tile is a separate object, so comparing pointers is enough to tell two indices, or
        // two sets, apart.
        for (size_t i = 0; i < GridPropertiesGround::TILE_COUNT; ++i) set.push_back(std::make_shared<engine::Tile>());
        return set;
    }

    static engine::Tilemap* AddOverlay(engine::GameObject* grid, const std::string& tag) {
        engine::GameObject* object = engine::GameObject::Create(tag);
        object->SetTag(tag);
        object->SetParent(grid, false);
        return object->AddComponent<engine::Tilemap>();
    }

    // The index of the drawn tile within the set, -1 for no tile, -2 for a tile of another set.
    static int TileIndex(const engine::Tilemap& map, int x, int y, const GridPropertiesGround::TileSet& set) {
        const engine::TilePtr tile = map.GetTile({x, y, 0});
        if (!tile) return -1;
        const auto found = std::find(set.begin(), set.end(), tile);
        return found == set.end() ? -2 : static_cast<int>(found - set.begin());
    }

    std::shared_ptr<GridPropertyDetails> Dig(int x, int y) {
        auto cell = manager->GetGridPropertyDetails(x, y);
        // The details are shared with the manager's grid, so 0 here marks the cell itself as dug.
        // It has to be set before the draw call, which picks the tile from the dug state.
        cell->daysSinceDug = 0;
        manager->DisplayDugGround(cell);
        return cell;
    }

    GridPropertiesManager* manager = nullptr;
    GridPropertiesGround* ground = nullptr;
    GridPropertiesWateringGround* watering = nullptr;
    GridPropertiesPlants* plants = nullptr;
    engine::Tilemap* decoration1 = nullptr;
    engine::Tilemap* decoration2 = nullptr;
};

}  // namespace gridtest
