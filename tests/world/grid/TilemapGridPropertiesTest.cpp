/*
 * Checks how painted tile layers become grid data. The fixture registers one sprite and one tile
 * as content and creates a grid object. Two tests paint layers with that tile and call the static
 * functions directly, one for the list of cell entries and one for origin and size; the last loads
 * a scene from JSON and checks the component's fields.
 */
#include <gtest/gtest.h>

#include "platform/render/Grid.h"
#include "platform/render/TileAssets.h"
#include "support/EngineFixture.h"
#include "world/grid/TilemapGridProperties.h"

namespace {

class TilemapGridPropertiesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Content::RegisterResource("Sprites/Ground",
                                          R"({"sprites": [{"name": "dirt", "rect": [0, 0, 16, 16]}]})");
        engine::Content::RegisterResource("Tiles/Dirt", R"({"type": "Tile", "sprite": "Ground/dirt"})");
        // Both resources must be registered before this load: the tile names its sprite as sheet
        // and entry, Ground/dirt.
        dirt = engine::TileAssets::Load("Dirt");
        grid = engine::GameObject::Create("Grid");
        grid->AddComponent<engine::Grid>();
    }
    engine::Tilemap* Layer(const char* name, engine::GameObject* parent) {
        engine::GameObject* layer = engine::GameObject::Create(name);
        if (parent) layer->SetParent(parent);
        return layer->AddComponent<engine::Tilemap>();
    }
    engine::TilePtr dirt;
    engine::GameObject* grid = nullptr;
};

TEST_F(TilemapGridPropertiesTest, PaintedCellsBecomeEntriesColumnByColumn) {
    engine::Tilemap* map = Layer("Diggable", grid);
    map->SetSize({20, 20, 1});  // wider than the painted cells: shrunk before the walk
    for (const engine::Vector3Int& cell :
         {engine::Vector3Int(3, 1, 0), engine::Vector3Int(1, 2, 0), engine::Vector3Int(1, 1, 0)})
        map->SetTile(cell, dirt);
    // The cells were painted as (3, 1), (1, 2), (1, 1), so the expected order can only come from
    // the walk, x outside and y inside.
    const auto list = TilemapGridProperties::GetGridPropertiesInRuntime(*map, GridBoolProperty::CanDropItem);
    const std::vector<GridProperty> expected = {{GridCoordinate(1, 1), GridBoolProperty::CanDropItem, true},
                                                {GridCoordinate(1, 2), GridBoolProperty::CanDropItem, true},
                                                {GridCoordinate(3, 1), GridBoolProperty::CanDropItem, true}};
    EXPECT_EQ(list, expected);
}

TEST_F(TilemapGridPropertiesTest, SizeIsTheLargestSingleMapAndOriginTheLowest) {
    engine::Tilemap* a = Layer("A", grid);
    a->SetTile({-2, 0, 0}, dirt);
    a->SetTile({1, 1, 0}, dirt);  // 4 x 2 from (-2, 0)
    engine::Tilemap* b = Layer("B", grid);
    b->SetTile({5, 5, 0}, dirt);
    b->SetTile({5, 10, 0}, dirt);  // 1 x 6 from (5, 5)
    engine::GameObject* other = engine::GameObject::Create("Decorations");
    engine::Tilemap* excluded = Layer("Excluded", other);
    excluded->SetTile({-50, -50, 0}, dirt);
    engine::Tilemap* loose = Layer("Loose", nullptr);
    loose->SetTile({-9, 3, 0}, dirt);

    SO_GridProperties asset;
    TilemapGridProperties::SetOriginAndSize(&asset, &other->transform(), {a, b, excluded, loose});
    // The lowest x comes from loose and the lowest y from a, but the size takes the largest single
    // map on each axis: 4 from a, 6 from b. A box around all three would be 15 wide. The map at
    // (-50, -50) is left out because its parent is the one passed.
    EXPECT_EQ(asset.originX, -9);
    EXPECT_EQ(asset.originY, 0);
    EXPECT_EQ(asset.gridWidth, 4);
    EXPECT_EQ(asset.gridHeight, 6);

    SO_GridProperties noParentExcluded;
    TilemapGridProperties::SetOriginAndSize(&noParentExcluded, nullptr, {a, loose});
    // Loose has no parent, so passing null as the excluded parent leaves it out, and the origin is
    // a's -2 instead of -9.
    EXPECT_EQ(noParentExcluded.originX, -2);
    // A null asset has to be accepted; returning without a crash is all that is checked.
    TilemapGridProperties::SetOriginAndSize(nullptr, nullptr, {a});
}

TEST_F(TilemapGridPropertiesTest, ConfiguredFromContentWithItsAsset) {
    // The scene refers to this asset without the extension, and to the tilemap by the name of the
    // object that holds it.
    engine::Content::RegisterResource("Data/Maps/Hut.json", R"({"sceneName": "FishermansHut", "gridWidth": 3})");
    engine::Content::RegisterScene("GridScene", R"({"objects": [{"name": "Floor", "components": [
        {"type": "Tilemap"},
        {"type": "TilemapGridProperties", "gridProperties": "Data/Maps/Hut", "tilemap": "Floor",
         "gridBoolProperty": "IsPath"}]}]})");
    ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("GridScene")));
    const auto* found = engine::FindObjectOfType<TilemapGridProperties>();
    ASSERT_TRUE(found);
    ASSERT_TRUE(found->gridProperties);
    EXPECT_EQ(found->gridProperties->sceneName, SceneName::FishermansHut);
    EXPECT_EQ(found->gridProperties->gridWidth, 3);
    EXPECT_TRUE(found->tilemap);
    EXPECT_EQ(found->gridBoolProperty, GridBoolProperty::IsPath);
}

}  // namespace
