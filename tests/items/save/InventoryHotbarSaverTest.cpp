/*
 * Checks the saving of the hotbar slots and the choice of the item in hand after a load. A slot is
 * stored as an item ID with a flag that tells whether it holds anything. On loading, the IDs are
 * matched against what the inventory holds now, so the tests fill the inventory or the equipment
 * first and load the record afterwards. The item in hand is taken from the equipment, not from the
 * saved slots.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "items/save/BelongingsFixture.h"

using namespace engine;

namespace {

using Names = std::vector<std::string>;

class HotbarSaverTest : public belongingstest::BelongingsTest {
protected:
    using Slots = std::vector<InventoryHotbarSaver::SlotID>;

    // A game save whose hotbar record lists these slots.
    static std::shared_ptr<GameSave> SavedSlots(const Slots& slots) {
        auto save = std::make_shared<GameSave>();
        auto record = std::make_shared<GameObjectSave>();
        SceneSave scene;
        // This key is fixed and carries no GUID, unlike the grid saver's. The record is told apart
        // by the object ID "hotbar" it is stored under.
        scene.Strings().Set("InventorySystemHotbarItemSaver",
                            inv::WrapToJson(InventoryHotbarSaver::ItemsSaveData{slots}));
        record->sceneData.Set("PersistentScene", scene);
        save->gameObjectData.Add("hotbar", record);
        return save;
    }
};

TEST_F(HotbarSaverTest, SlotsAreWrittenInOrderWithEmptyOnesAsNoItem) {
    // The apple is never put on the hotbar by the test; adding it to Main is enough for it to
    // appear in slot 0. The wheat is placed in slot 3 explicitly.
    Collection("Main").AddItem(Def("Apple"), 1);
    Collection("Main").AddItem(Def("Wheat"), 1);
    ASSERT_TRUE(hotbar->AddItemAt(Collection("Main").GetItemInfo(*Def("Wheat").DefaultItem()), 3));
    hotbarSaver->ISaveableSave();
    InventoryHotbarSaver::ItemsSaveData data;
    ASSERT_TRUE(inv::UnwrapFromJson(*hotbarSaver->GetGameObjectSave()
                                         ->sceneData.Find("PersistentScene")
                                         ->stringDictionary->Find("InventorySystemHotbarItemSaver"),
                                    data));
    // The hotbar has 12 slots and all of them are written. A default SlotID stands for an empty
    // one.
    Slots expected(12);
    expected[0] = {10, true};
    expected[3] = {11, true};
    EXPECT_EQ(data.slots, expected);
}

TEST_F(HotbarSaverTest, AnItemNoLongerHeldLeavesItsSlotEmptyWithTheWarning) {
    Collection("Main").AddItem(Def("Apple"), 1);
    // Wheat (11) exists in the database but is not held, so slot 0 stays empty and one warning is
    // logged. The apple moves from slot 0, where adding it had put it, to slot 1.
    const auto save = SavedSlots({{11, true}, {10, true}, {0, false}, {0x7000000, true}});
    LogCapture log;
    hotbarSaver->ISaveableLoad(*save);
    EXPECT_EQ(HotbarNames(4), (Names{"", "Apple", "", ""}));
    EXPECT_EQ(CountLines(log,
                         "Hotbar: Saved Item ID 11 could not be retrieved from the Inventory System Manager, "
                         "trying to do it another way"),
              1u);
    // An ID that nothing holds and nothing replaced is dropped quietly.
    EXPECT_EQ(CountLines(log, "0x7000000"), 0u);
    // The warning about the wheat has to be the whole log, so a message about another slot would
    // fail here too.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(HotbarSaverTest, TwoSlotsOfOneItemShowTwoStacks) {
    // Stacks of 5 and 2. Both saved slots name ID 10, and the second must take the other stack
    // instead of showing the first one twice; the pointers are compared because the names are
    // equal.
    Collection("Main").AddItem(Def("Apple"), 7);
    const auto save = SavedSlots({{0, false}, {10, true}, {10, true}});
    hotbarSaver->ISaveableLoad(*save);
    ASSERT_EQ(HotbarNames(3), (Names{"", "Apple", "Apple"}));
    EXPECT_NE(hotbar->GetItemAt(1).ItemStack(), hotbar->GetItemAt(2).ItemStack());
}

TEST_F(HotbarSaverTest, TheHandIsTheFirstEquippedItemThatMayGoIntoTheRightHand) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int32_t>> equipped;  // item, slot
        Slots slots;
        const char* inHand;  // nullptr: nothing selected
        // A slot of the hotbar, while the number in "equipped" is a slot of the equipment. It is
        // -1 when nothing is selected.
        int32_t selectedSlot;
    };
    // In the first case the hat comes first but is only worn, so the wheat is taken, and slot 2 is
    // selected because the wheat is there on the hotbar. An item in hand that is on no hotbar slot
    // selects slot 0. The hat belongs to Pickupable through its parent categories and is still
    // refused; the statue is outside Pickupable altogether.
    const std::vector<Case> cases = {
        {"on the hotbar", {{"Straw Hat", 0}, {"Wheat", 5}}, {{13, true}, {0, false}, {11, true}}, "Wheat", 2},
        {"not on the hotbar", {{"Wheat", 5}}, {{0, false}}, "Wheat", 0},
        {"only a worn hat", {{"Straw Hat", 0}}, {{13, true}}, nullptr, -1},
        {"outside Pickupable", {{"Statue", 5}}, {}, nullptr, -1},
        {"nothing equipped", {}, {}, nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a new world, so equipment from the one before cannot end up in the hand.
        Restart();
        for (const auto& [name, slot] : c.equipped) Equipped().AddItem(InvRegistry::CreateItemInfo(name, 1), slot);
        // Deselects and then clears the list, in this order, so that events from equipping and
        // deselecting are not counted as the result of the load.
        hotbar->Select(-1);
        selected.clear();
        hotbarSaver->ISaveableLoad(*SavedSlots(c.slots));
        if (!c.inHand) {
            EXPECT_TRUE(selected.empty());
            EXPECT_EQ(hotbar->SelectedSlot(), -1);
            continue;
        }
        ASSERT_EQ(selected.size(), 1u);
        EXPECT_EQ(selected[0].Item()->name(), c.inHand);
        // The selection must point at the equipped stack itself, not at an equal item elsewhere in
        // the inventory.
        EXPECT_EQ(selected[0].ItemCollection(), &Equipped());
        EXPECT_EQ(hotbar->SelectedSlot(), c.selectedSlot);
    }
}

TEST_F(HotbarSaverTest, ADamagedRecordLeavesTheSlotsAsTheyWere) {
    Collection("Main").AddItem(Def("Apple"), 1);
    // Starts from a valid record and then stores an inventory payload under the hotbar's key. The
    // text is proper JSON, so it has to be refused for being a record of another kind.
    auto save = SavedSlots({});
    (*save->gameObjectData.Find("hotbar"))
        ->sceneData.Find("PersistentScene")
        ->Strings()
        .Set("InventorySystemHotbarItemSaver", inv::WrapToJson(InventorySaver::ItemsSaveData{}));
    LogCapture log;
    hotbarSaver->ISaveableLoad(*save);
    EXPECT_EQ(HotbarNames(1), (Names{"Apple"}));
    EXPECT_EQ(CountLines(log, "the hotbar record is not readable"), 1u);
}

}  // namespace
