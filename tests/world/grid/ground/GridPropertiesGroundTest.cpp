/*
 * Checks which tile of a set is drawn for dug and watered cells, given their neighbours, the
 * season, the scene and the weather. Tests change cells through the fixture, let the manager draw
 * one cell or the whole grid, and compare tile indices on the two overlays, the first for dug soil
 * and the second for water. The same index means the same neighbour shape in each set.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/scenes/SceneControllerManager.h"
#include "tests/world/grid/ground/GridDrawingFixture.h"
#include "world/grid/ground/GridPropertiesGround.h"
#include "world/time/TimeManager.h"
#include "world/weather/WeatherManager.h"

namespace {

using gridtest::GridDrawingTest;
using CellList = std::vector<std::pair<int, int>>;

class GridPropertiesGroundTest : public GridDrawingTest {};

TEST_F(GridPropertiesGroundTest, DugCellsJoinTheirDugNeighbours) {
    struct Case {
        const char* name;
        CellList dug;
        std::pair<int, int> probe;
        int tile;
    };
    // Up is y + 1, so for (2, 2) the cells (2, 3), (1, 2) and (1, 3) are up, left and up-left. The
    // diagonal matters only with both sides beside it dug: adding (1, 3) to the L turns 36 into
    // 11, while (1, 3) alone leaves the lone tile 15.
    const std::vector<Case> cases = {
        {"lone cell", {{2, 2}}, {2, 2}, 15},
        {"middle of a 3 x 3 block",
         {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}},
         {2, 2},
         6},
        {"L corner without up-left", {{2, 2}, {2, 3}, {1, 2}}, {2, 2}, 36},
        {"L corner with up-left", {{2, 2}, {2, 3}, {1, 2}, {1, 3}}, {2, 2}, 11},
        {"lone corner neighbour counts for nothing", {{2, 2}, {1, 3}}, {2, 2}, 15},
        {"grid edge counts as not dug", {{0, 0}, {1, 0}}, {0, 0}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->ISaveableRestoreScene("Scene1_Farm");  // fresh, undug cells
        // The overlay is cleared too, so no tile of the case before can be read as this one's.
        decoration1->ClearAllTiles();
        for (const auto& [x, y] : c.dug) Dig(x, y);
        EXPECT_EQ(TileIndex(*decoration1, c.probe.first, c.probe.second, ground->dugGround), c.tile);
    }
}

TEST_F(GridPropertiesGroundTest, DiggingAndLevellingReTileOnlyDugNeighbours) {
    Dig(1, 1);
    Dig(2, 1);
    EXPECT_EQ(TileIndex(*decoration1, 1, 1, ground->dugGround), 12);  // right only
    EXPECT_EQ(TileIndex(*decoration1, 2, 1, ground->dugGround), 14);  // left only
    EXPECT_EQ(TileIndex(*decoration1, 1, 2, ground->dugGround), -1);  // undug neighbours untouched
    EXPECT_EQ(decoration1->tileCount(), 2u);

    auto cell = manager->GetGridPropertyDetails(2, 1);
    // The cell is marked undug before the removal, so that (1, 1) no longer counts it as a
    // neighbour when it is tiled again: its tile goes from 12 to 15.
    cell->daysSinceDug = -1;
    manager->RemoveDugGround(cell);
    EXPECT_EQ(TileIndex(*decoration1, 2, 1, ground->dugGround), -1);
    EXPECT_EQ(TileIndex(*decoration1, 1, 1, ground->dugGround), 15);
}

TEST_F(GridPropertiesGroundTest, WateredGroundHasItsOwnOverlayAndNoSeasons) {
    auto* clock = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    clock->TimeInfo().gameSeason = Season::Winter;
    for (const auto& [x, y] : CellList{{1, 1}, {1, 2}}) {
        auto cell = Dig(x, y);
        cell->daysSinceWatered = 0;
        manager->DisplayWateredGround(cell);
    }
    EXPECT_EQ(TileIndex(*decoration2, 1, 1, watering->wateredGround), 8);  // up only
    EXPECT_EQ(TileIndex(*decoration2, 1, 2, watering->wateredGround), 0);  // down only
    // Both overlays show index 8 here, but the soil comes from the winter set while the water
    // keeps its single set; a tile of the wrong set would read as -2.
    EXPECT_EQ(TileIndex(*decoration1, 1, 1, ground->winterGround), 8);

    auto cell = manager->GetGridPropertyDetails(1, 2);
    cell->daysSinceWatered = -1;
    manager->RemoveWateredGround(cell);
    EXPECT_EQ(TileIndex(*decoration2, 1, 1, watering->wateredGround), 15);
    EXPECT_EQ(TileIndex(*decoration1, 1, 2, ground->winterGround), 0);  // still dug
}

TEST_F(GridPropertiesGroundTest, RedrawingTheWholeGridGivesTheTilesOfDrawingCellByCell) {
    // An irregular field: blocks, a diagonal, lone cells, the grid's edges; some of it watered.
    const CellList dug = {{0, 0}, {1, 0}, {0, 1}, {2, 2}, {3, 2}, {2, 3}, {3, 3}, {4, 3},
                          {3, 4}, {5, 5}, {4, 4}, {0, 5}, {1, 4}, {5, 0}, {5, 1}};
    const CellList watered = {{0, 0}, {1, 0}, {2, 2}, {3, 3}, {4, 4}, {3, 2}, {5, 1}};
    for (const auto& [x, y] : dug) Dig(x, y);
    for (const auto& [x, y] : watered) {
        auto cell = manager->GetGridPropertyDetails(x, y);
        cell->daysSinceWatered = 0;
        manager->DisplayWateredGround(cell);
    }
    // Drawing cell by cell has to correct earlier neighbours as it goes, while the full redraw
    // knows the whole field from the start. Both must end with the same indices.
    std::vector<int> drawn;
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y) {
            drawn.push_back(TileIndex(*decoration1, x, y, ground->dugGround));
            drawn.push_back(TileIndex(*decoration2, x, y, watering->wateredGround));
        }

    manager->ClearDisplayGridPropertyDetails();
    manager->DisplayGridPropertyDetails();
    std::vector<int> redrawn;
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 6; ++y) {
            redrawn.push_back(TileIndex(*decoration1, x, y, ground->dugGround));
            redrawn.push_back(TileIndex(*decoration2, x, y, watering->wateredGround));
        }
    EXPECT_EQ(redrawn, drawn);
    // Equal lists could still both miss a tile, so the totals are checked against the input: 15
    // dug and 7 watered cells.
    EXPECT_EQ(decoration1->tileCount(), dug.size());
    EXPECT_EQ(decoration2->tileCount(), watered.size());
}

TEST_F(GridPropertiesGroundTest, TheDailyRedrawUsesTheSeasonsLookExceptIndoors) {
    auto* clock = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    Dig(2, 2);
    struct Case {
        Season season;
        bool indoors;
        const GridPropertiesGround::TileSet* expected;
    };
    // The order matters: Season::None keeps the set chosen before it, here the dug one from the
    // indoor winter case. Right after outdoor winter it would keep the winter set.
    const std::vector<Case> cases = {{Season::Autumn, false, &ground->autumnGround},
                                     {Season::Winter, false, &ground->winterGround},
                                     {Season::Spring, false, &ground->dugGround},
                                     {Season::Winter, true, &ground->dugGround},
                                     {Season::None, false, &ground->dugGround}};  // keeps the last set
    SceneControllerManager* scenes = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.season) * 10 + c.indoors);
        clock->TimeInfo().gameSeason = c.season;
        // The cases before the first indoor one run with no scene controller at all. Once it
        // exists, the scene is set in each round, or the last case would still count as indoors.
        if (c.indoors && !scenes) scenes = engine::GameObject::Create("Scenes")->AddComponent<SceneControllerManager>();
        if (scenes) scenes->SetSceneToLoad(c.indoors ? SceneName::BuildingRuntimeScene : SceneName::Scene1_Farm);
        manager->UpdateGridProperties(false);
        EXPECT_EQ(TileIndex(*decoration1, 2, 2, *c.expected), 15);
    }
}

TEST_F(GridPropertiesGroundTest, RainyNightWatersEveryDugCellOfTheActiveScene) {
    Dig(3, 3);
    Dig(3, 4);
    auto* weather = engine::GameObject::Create("WeatherManager")->AddComponent<WeatherManager>();
    weather->currentWeather = Weather::LightRain;
    manager->UpdateGridProperties(true);
    // Neither cell was watered by hand. Tile 8 at (3, 3) also shows that (3, 4) above it is wet.
    EXPECT_EQ(TileIndex(*decoration2, 3, 3, watering->wateredGround), 8);
    EXPECT_EQ(TileIndex(*decoration1, 3, 4, ground->dugGround), 0);
    weather->currentWeather = Weather::Dry;
    manager->UpdateGridProperties(true);
    // A dry night takes the water away but leaves both cells dug.
    EXPECT_EQ(decoration2->tileCount(), 0u);
    EXPECT_EQ(decoration1->tileCount(), 2u);
}

}  // namespace
