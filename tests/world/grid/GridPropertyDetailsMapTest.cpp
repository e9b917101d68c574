/*
 * Checks that a shallow copy of the cell map lists the same cells in the same order and shares
 * their records, and that a cell placed in a scene's save record turns up in the text of the whole
 * save.
 */
#include <gtest/gtest.h>

#include "core/save/GameSave.h"
#include "world/grid/GridPropertyDetailsMap.h"

namespace {

TEST(GridPropertyDetailsMapTest, ShallowCopySharesTheCellsInOrder) {
    GridPropertyDetailsMap map;
    for (const Vector2IntSerializable cell :
         {Vector2IntSerializable(3, 1), Vector2IntSerializable(-1, 0), Vector2IntSerializable(2, 2)})
        map.Add(cell, std::make_shared<GridPropertyDetails>(cell));
    map.Remove({-1, 0});
    // Takes the place the removed middle cell left, so the order to be copied is (3, 1), (7, 7),
    // (2, 2).
    map.Add({7, 7}, std::make_shared<GridPropertyDetails>(Vector2IntSerializable(7, 7)));
    const auto copy = map.ShallowCopy();
    EXPECT_EQ(copy->Keys(), map.Keys());
    EXPECT_EQ(copy->Get(2, 2), map.Get(2, 2));
    EXPECT_EQ(map.Get(-1, 0), nullptr);
}

TEST(GridPropertyDetailsMapTest, SaveListingShowsTheLiveCells) {
    GameSave::describeGridCells = nullptr;
    auto cells = std::make_shared<GridPropertyDetailsMap>();
    auto cell = std::make_shared<GridPropertyDetails>(Vector2IntSerializable(1, -2));
    cell->daysSinceDug = 0;
    cell->plant = {1034, 3, false};
    cells->Add({1, -2}, cell);
    SceneSave scene;
    scene.gridPropertyDetailsDictionary = cells;
    auto record = std::make_shared<GameObjectSave>();
    record->sceneData.Add("Scene1_Farm", scene);
    GameSave save;
    save.gameObjectData.Add("grid", record);
    const std::string text = save.ToString();
    // The watered count was not set and prints its default of -1; a crop that is not withered ends
    // in a minus sign.
    EXPECT_NE(text.find("      gridPropertyDetailsDictionary: (1, -2) dug 0 watered -1 plant 1034|3|- diggable False"),
              std::string::npos)
        << text;
}

}  // namespace
