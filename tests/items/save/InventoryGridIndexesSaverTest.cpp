/*
 * Checks how the order of the stacks in the inventory grid is saved and restored. The payload is a
 * list with one item ID for each slot, next to a list of indexes, stored as JSON text under a key
 * that ends in the saver's GUID. Tests either read what the saver wrote or build a record by hand
 * and load it. What a record cannot place has to stay visible where the grid had put it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/save/BelongingsFixture.h"

using namespace engine;

namespace {

using Names = std::vector<std::string>;

class GridOrderSaverTest : public belongingstest::BelongingsTest {
protected:
    // Reads the payload of the last save. It returns a value, which rules out the ASSERT macros,
    // so the missing scene is reported with EXPECT and the null pointer is then skipped by hand.
    InventoryGridIndexesSaver::ItemsSaveData Written() const {
        InventoryGridIndexesSaver::ItemsSaveData data;
        const SceneSave* scene = gridSaver->GetGameObjectSave()->sceneData.Find("PersistentScene");
        EXPECT_NE(scene, nullptr);
        if (scene) {
            EXPECT_TRUE(inv::UnwrapFromJson(*scene->stringDictionary->Find(gridSaver->SAVE_DATA_KEY()), data));
        }
        return data;
    }
};

TEST_F(GridOrderSaverTest, ThreeOfTwentyFourSlotsWriteTheirIdsAndIndexesAndZerosElsewhere) {
    Collection("Main").AddItem(Def("Apple"), 1);
    Collection("Main").AddItem(Def("Wheat"), 1);
    Collection("Main").AddItem(Def("Straw Hat"), 1);
    // The items start in slots 0, 1 and 2, in the order they were added. The hat goes to 23 and
    // the wheat to 9, while the apple stays in slot 0.
    ASSERT_TRUE(grid->MoveItem(2, 23));
    ASSERT_TRUE(grid->MoveItem(1, 9));
    gridSaver->ISaveableSave();
    EXPECT_EQ(gridSaver->SAVE_DATA_KEY(), "PlayerInventoryIndexesItemSavergrid-order");
    const auto data = Written();
    // The position in both lists is the grid slot. An empty slot has ID 0 and index -1, and a
    // filled one repeats its own position as its index.
    std::vector<uint32_t> ids(24, 0);
    std::vector<int32_t> indexes(24, -1);
    ids[0] = 10, indexes[0] = 0;
    ids[9] = 11, indexes[9] = 9;
    ids[23] = 13, indexes[23] = 23;
    EXPECT_EQ(data.id, ids);
    EXPECT_EQ(data.indexes, indexes);
}

TEST_F(GridOrderSaverTest, StacksOfOneItemEachTakeASavedSlotOfTheirOwn) {
    Collection("Main").AddItem(Def("Apple"), 12);  // 5, 5, 2
    Collection("Main").AddItem(Def("Wheat"), 1);
    // The apples start in slots 0 to 2 and the wheat in 3. After the moves the wheat is in 0 and
    // the apples are in 2, 4 and 10. The three apple stacks share ID 10, so on loading each saved
    // slot may be used up by one stack only; otherwise they would all claim the same slot.
    ASSERT_TRUE(grid->MoveItem(0, 4));
    ASSERT_TRUE(grid->MoveItem(1, 10));
    ASSERT_TRUE(grid->MoveItem(3, 0));
    const Names before = GridNames(24);
    ASSERT_TRUE(saveLoad->SaveDataToFile(true, false));
    Restart();
    // The new game's grid order is its own until the file is read.
    saveLoad->LoadDataFromFile();
    EXPECT_EQ(GridNames(24), before);
}

TEST_F(GridOrderSaverTest, APanelThatWasOpenStaysOpenAndUnmatchedStacksKeepTheGridsPlacement) {
    InventoryGridIndexesSaver::ItemsSaveData data;
    // Wheat (11) is sent from slot 1 to slot 3. The apple is not listed and keeps slot 0, and
    // nothing held has ID 999. The lists are also shorter than the grid's 24 slots.
    data.id = {0, 0, 0, 11, 999};
    data.indexes = {-1, -1, -1, 3, 4};
    GameSave save;
    auto record = std::make_shared<GameObjectSave>();
    SceneSave scene;
    scene.Strings().Set(gridSaver->SAVE_DATA_KEY(), inv::WrapToJson(data));
    record->sceneData.Set("PersistentScene", scene);
    save.gameObjectData.Add("grid-order", record);
    Collection("Main").AddItem(Def("Apple"), 1);
    Collection("Main").AddItem(Def("Wheat"), 1);
    // Opened before the load to show that loading does not close it. The damaged record test below
    // checks that a closed panel is not left open.
    panel->Open();
    gridSaver->ISaveableLoad(save);
    EXPECT_EQ(GridNames(5), (Names{"Apple", "", "", "Wheat", ""}));
    EXPECT_TRUE(panel->IsOpen());
}

// Saved by a larger grid: a slot this grid does not have would hide the stack.
TEST_F(GridOrderSaverTest, ASavedSlotBeyondTheGridLeavesTheStackInSight) {
    InventoryGridIndexesSaver::ItemsSaveData data;
    // 30 entries against a grid whose last slot is 23, so the apple's saved slot 28 does not exist
    // here and it stays in slot 0.
    data.id.assign(30, 0);
    data.id[28] = 10;
    GameSave save;
    auto record = std::make_shared<GameObjectSave>();
    SceneSave scene;
    scene.Strings().Set(gridSaver->SAVE_DATA_KEY(), inv::WrapToJson(data));
    record->sceneData.Set("PersistentScene", scene);
    save.gameObjectData.Add("grid-order", record);
    Collection("Main").AddItem(Def("Apple"), 1);
    gridSaver->ISaveableLoad(save);
    EXPECT_EQ(GridNames(1), (Names{"Apple"}));
}

TEST_F(GridOrderSaverTest, ADamagedRecordLeavesTheOrderAsItWas) {
    Collection("Main").AddItem(Def("Apple"), 1);
    // Moved off slot 0, so an order left alone (5) can be told from a grid that was filled afresh.
    ASSERT_TRUE(grid->MoveItem(0, 5));
    GameSave save;
    auto record = std::make_shared<GameObjectSave>();
    SceneSave scene;
    // JSON that breaks off in the middle.
    scene.Strings().Set(gridSaver->SAVE_DATA_KEY(), "[1, 2");
    record->sceneData.Set("PersistentScene", scene);
    save.gameObjectData.Add("grid-order", record);
    LogCapture log;
    gridSaver->ISaveableLoad(save);
    EXPECT_EQ(grid->IndexOf(*Collection("Main").Stacks()[0]), 5);
    EXPECT_EQ(CountLines(log, "is not readable"), 1u);
    EXPECT_FALSE(panel->IsOpen());
}

}  // namespace
