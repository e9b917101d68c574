/*
 * Checks painting, bounds, tile data, animation, asset loading, scene loading, coordinates and
 * cell transforms of a tilemap. The fixture builds a Grid object with a child that holds the
 * Tilemap, and registers one sprite sheet and one tile named Dirt, which tests load by name
 * through TileAssets. CountingTile stands in where a test must know how often the map asks a tile
 * for its data. Tests that need more tiles or a scene register them before loading them, since
 * loading looks them up by name.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Concat.h"
#include "platform/engine/Log.h"
#include "platform/render/AnimatedTile.h"
#include "platform/render/Grid.h"
#include "platform/render/Tile.h"
#include "platform/render/TileAssets.h"
#include "platform/render/Tilemap.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Answers with a sprite per request, counting the requests, as a custom tile does.
class CountingTile : public TileBase {
public:
    void GetTileData(const Vector3Int& position, Tilemap&, TileData& data) override {
        ++requests;
        asked.push_back(position);
        // The name carries the running count, so a cell's sprite tells which request produced it:
        // "n5" came from the fifth.
        data.sprite = std::make_shared<Sprite>(Concat("n", requests), Rect{0, 0, 16, 16});
    }
    int requests = 0;
    std::vector<Vector3Int> asked;
};

class TilemapTest : public testsupport::EngineTest {
protected:
    // The layer is put under the grid before it gets its Tilemap, and the coordinate test relies
    // on that parent. The tile's sprite "Ground/dirt" names the sheet registered under
    // "Sprites/Ground" and then the sprite inside it, so both resources are needed before Dirt can
    // be loaded whole.
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* grid = GameObject::Create("Grid");
        grid->AddComponent<Grid>();
        GameObject* layer = GameObject::Create("Layer");
        layer->SetParent(grid);
        map = layer->AddComponent<Tilemap>();
        Content::RegisterResource("Sprites/Ground", R"({"sprites": [{"name": "dirt", "rect": [0, 0, 16, 16]},
            {"name": "a", "rect": [0, 0, 16, 16]}, {"name": "b", "rect": [16, 0, 16, 16]}]})");
        Content::RegisterResource("Tiles/Dirt",
                                  R"({"type": "Tile", "sprite": "Ground/dirt", "color": [0.5, 0.5, 0.5]})");
    }
    Tilemap* map = nullptr;
};

}  // namespace

TEST_F(TilemapTest, PaintingGrowsTheBoundsToTakeInEveryCell) {
    const TilePtr dirt = TileAssets::Load("Dirt");
    ASSERT_TRUE(dirt);
    EXPECT_TRUE(map->cellBounds().Empty());
    map->SetTile({2, 3, 0}, dirt);
    EXPECT_EQ(map->cellBounds(), BoundsInt({2, 3, 0}, {1, 1, 1}));
    // The second cell stretches the box both ways: x now runs from -1 to 2, which is 4 cells, and
    // y from 3 to 5, which is 3.
    map->SetTile({-1, 5, 0}, dirt);
    EXPECT_EQ(map->origin(), Vector3Int(-1, 3, 0));
    EXPECT_EQ(map->size(), Vector3Int(4, 3, 1));
    EXPECT_EQ(map->GetTile({2, 3, 0}), dirt);
    EXPECT_EQ(map->GetSprite({2, 3, 0})->name(), "dirt");
    EXPECT_EQ(map->GetColor({2, 3, 0}), Color(0.5f, 0.5f, 0.5f));
    // This cell lies inside the bounds but was not painted; bounds say nothing about which cells
    // are filled.
    EXPECT_FALSE(map->HasTile({0, 4, 0}));
    // Two cells are painted with one tile, and the count is of different tiles.
    EXPECT_EQ(map->GetUsedTilesCount(), 1);
}

TEST_F(TilemapTest, ClearingCellsKeepsTheBoundsUntilResizedOrCompressed) {
    const TilePtr dirt = TileAssets::Load("Dirt");
    for (int x = 0; x < 5; ++x) map->SetTile({x, 0, 0}, dirt);
    // Painting a null tile erases the cell, which leaves 4 tiles inside bounds still 5 wide.
    map->SetTile({4, 0, 0}, nullptr);
    EXPECT_EQ(map->tileCount(), 4u);
    EXPECT_EQ(map->size(), Vector3Int(5, 1, 1));
    map->CompressBounds();
    EXPECT_EQ(map->size(), Vector3Int(4, 1, 1));

    // The new box covers x = 1 and x = 2. After ResizeBounds the tiles at 0 and 3 are expected to
    // be gone.
    map->SetOrigin({1, 0, 0});
    map->SetSize({2, 1, 1});
    map->ResizeBounds();
    EXPECT_EQ(map->PaintedPositions(), (std::vector<Vector3Int>{{1, 0, 0}, {2, 0, 0}}));

    map->ClearAllTiles();
    EXPECT_EQ(map->tileCount(), 0u);
    EXPECT_EQ(map->cellBounds(), BoundsInt({1, 0, 0}, {2, 1, 1}));
}

TEST_F(TilemapTest, ATileIsAskedForItsDataWhenPaintedAndWhenRefreshed) {
    auto tile = std::make_shared<CountingTile>();
    map->SetTile({0, 0, 0}, tile);
    map->SetTile({1, 0, 0}, tile);
    EXPECT_EQ(tile->requests, 2);
    EXPECT_EQ(map->GetSprite({1, 0, 0})->name(), "n2");
    // A refresh asks once for each painted cell, so two cells take the count from 2 to 4; the
    // single refresh below makes it 5, and the empty cell at (9, 9) adds nothing.
    map->RefreshAllTiles();
    EXPECT_EQ(tile->requests, 4);
    map->RefreshTile({0, 0, 0});
    EXPECT_EQ(map->GetSprite({0, 0, 0})->name(), "n5");
    map->RefreshTile({9, 9, 0});
    EXPECT_EQ(tile->requests, 5);
}

TEST_F(TilemapTest, AnimatedTilesGiveTheirFramesAndTheFirstAsTheSprite) {
    // Equal minimum and maximum speeds leave one possible value, so the animation speed can be
    // compared exactly.
    Content::RegisterResource("Tiles/Blink", R"({"type": "AnimatedTile", "frames": ["Ground/a", "Ground/b"],
        "minSpeed": 2, "maxSpeed": 2})");
    map->SetTile({0, 0, 0}, TileAssets::Load("Blink"));
    ASSERT_TRUE(map->GetAnimationData({0, 0, 0}));
    const TileAnimationData anim = *map->GetAnimationData({0, 0, 0});
    ASSERT_EQ(anim.animatedSprites.size(), 2u);
    EXPECT_EQ(anim.animatedSprites[1]->name(), "b");
    EXPECT_FLOAT_EQ(anim.animationSpeed, 2);
    EXPECT_EQ(map->GetSprite({0, 0, 0})->name(), "a");
    map->SetTile({1, 0, 0}, TileAssets::Load("Dirt"));
    EXPECT_FALSE(map->GetAnimationData({1, 0, 0}));
}

TEST_F(TilemapTest, TileAssetsAreSharedAndBrokenOnesAreLogged) {
    // Both results are alive while they are compared, so equality cannot come from a freed address
    // used again.
    EXPECT_EQ(TileAssets::Load("Dirt"), TileAssets::Load("Dirt"));
    Content::RegisterResource("Tiles/Odd", R"({"type": "NoSuchTile"})");
    Content::RegisterResource("Tiles/Junk", "not json");
    LogCapture cap;
    EXPECT_FALSE(TileAssets::Load("Odd"));
    EXPECT_TRUE(cap.Contains("unknown type 'NoSuchTile'"));
    EXPECT_FALSE(TileAssets::Load("Junk"));
    EXPECT_FALSE(TileAssets::Load("Missing"));
    EXPECT_TRUE(cap.Contains("Tile 'Missing' not found"));
    EXPECT_FALSE(TileAssets::Load(""));
}

TEST_F(TilemapTest, AuthoredTilesArePaintedWhenTheSceneLoadsAndSizesAreBounded) {
    Content::RegisterScene("Painted",
                           R"({"objects": [{"name": "PaintedGrid", "components": [{"type": "Grid"}], "children": [
        {"name": "Ground", "components": [{"type": "Tilemap", "tiles": [
            {"tile": "Dirt", "cells": [[5, 5], [6, 5, 0]]}, {"tile": "Dirt", "from": [0, 0], "to": [2, 1]}]}]},
        {"name": "Huge", "components": [{"type": "Tilemap", "size": [100000, 3, 1]}]}]}]})");
    LogCapture cap;
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Painted")));
    GameObject* groundObject = GameObject::Find("PaintedGrid/Ground");
    ASSERT_TRUE(groundObject);
    auto* ground = groundObject->GetComponent<Tilemap>();
    // Two single cells and a rectangle from (0, 0) to (2, 1) with both corners included, 3 by 2,
    // make 8 tiles.
    EXPECT_EQ(ground->tileCount(), 8u);
    EXPECT_TRUE(ground->HasTile({2, 1, 0}));
    EXPECT_EQ(ground->cellBounds(), BoundsInt({0, 0, 0}, {7, 6, 1}));
    // The authored width of 100000 is cut down to kMaxSide and logged as an error; the scene still
    // loads.
    EXPECT_EQ(GameObject::Find("PaintedGrid/Huge")->GetComponent<Tilemap>()->size().x, Tilemap::kMaxSide);
    EXPECT_TRUE(cap.Contains(LogLevel::Error, "size kept within"));
}

TEST_F(TilemapTest, CellsMapToTheWorldThroughTheGrid) {
    GameObject* grid = GameObject::Find("Grid");
    grid->transform().SetPosition({10, 20, 0});
    grid->GetComponent<Grid>()->SetCellSize({2, 1, 0});
    // Cell (1, 2) times the cell size (2, 1) plus the grid's position (10, 20) gives (12, 22), and
    // the centre adds half a cell, (1, 0.5).
    EXPECT_EQ(map->CellToWorld({1, 2, 0}), Vector3(12, 22, 0));
    EXPECT_EQ(map->GetCellCenterWorld({1, 2, 0}), Vector3(13, 22.5f, 0));
    // Cells are found by rounding down, not towards zero: (11.9 - 10) / 2 = 0.95 gives 0, while
    // 19.5 - 20 = -0.5 gives -1.
    EXPECT_EQ(map->WorldToCell({11.9f, 19.5f, 0}), Vector3Int(0, -1, 0));
}

TEST_F(TilemapTest, CellTransformsStayWithTheirTileAndCopyAlongWithIt) {
    const TilePtr dirt = TileAssets::Load("Dirt");
    ASSERT_TRUE(dirt);
    Matrix4x4 flipped;
    flipped(0, 0) = -1;
    map->SetTransformMatrix({0, 0, 0}, flipped);
    EXPECT_EQ(map->GetTransformMatrix({0, 0, 0}), Matrix4x4::identity()) << "an empty cell carries no transform";

    map->SetTile({0, 0, 0}, dirt);
    map->SetTransformMatrix({0, 0, 0}, flipped);
    EXPECT_EQ(map->GetTransformMatrix({0, 0, 0}), flipped);
    map->RefreshAllTiles();
    EXPECT_EQ(map->GetTransformMatrix({0, 0, 0}), flipped) << "a refresh keeps the transform";

    GameObject* other = GameObject::Create("Other");
    other->SetParent(map->gameObject().parent());
    auto* target = other->AddComponent<Tilemap>();
    target->SetTile({9, 9, 0}, dirt);
    target->CopyCellFrom(*map, {0, 0, 0}, {5, 1, 0});
    // The source cell (3, 3) is empty, so the tile painted earlier at (9, 9) has to survive the
    // copy.
    target->CopyCellFrom(*map, {3, 3, 0}, {9, 9, 0});
    EXPECT_EQ(target->GetTile({5, 1, 0}), dirt);
    EXPECT_EQ(target->GetTransformMatrix({5, 1, 0}), flipped);
    EXPECT_TRUE(target->HasTile({9, 9, 0})) << "an empty source cell erases nothing";

    // Erasing must drop the transform together with the tile, or the same tile painted again would
    // come back flipped.
    map->SetTile({0, 0, 0}, nullptr);
    map->SetTile({0, 0, 0}, dirt);
    EXPECT_EQ(map->GetTransformMatrix({0, 0, 0}), Matrix4x4::identity()) << "a cell painted anew starts plain";
}
