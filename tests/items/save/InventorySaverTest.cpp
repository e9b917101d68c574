/*
 * Checks the inventory saver alone and together with the other savers. A payload holds one list of
 * stacks per collection, by position, and each stack has an item ID, an amount and a name. Saving
 * also registers the IDs with the item saver, which stores the item objects, and loading depends
 * on those objects, or their replacements, being available first. The tests cover the whole trip
 * through the file, records that no longer match the database, damaged payloads and additive
 * loading.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "items/save/BelongingsFixture.h"

using namespace engine;

namespace {

using Names = std::vector<std::string>;

class InventorySaverTest : public belongingstest::BelongingsTest {
protected:
    // The belongings the tests save: two bags (one empty), a hat worn and wheat in the right
    // hand, a mutable hammer, the grid in its own order, a hotbar and money.
    std::shared_ptr<InvItem> hammer;

    void FillBelongings() {
        InvItemCollection& main = Collection("Main");
        main.AddItem(Def("Apple"), 7);  // stacks of 5 and 2
        hammer = InvRegistry::CreateItem(Def("Hammer"));
        // The value belongs to this one object and not to the Hammer definition, so it can only
        // come back if the object itself is saved.
        hammer->OverrideAttribute("Durability", InvAttributeValue::FromInt(7));
        main.AddItem(InvItemInfo(hammer, 1));
        Equipped().AddItem(InvRegistry::CreateItemInfo("Straw Hat", 1), 0);
        Equipped().AddItem(InvRegistry::CreateItemInfo("Wheat", 3), 5);
    }

    // The payload under key in the saver's record of the last save.
    std::string* Payload(const std::string& id, const std::string& key) const {
        const auto record = SavedRecord(id);
        SceneSave* scene = record ? record->sceneData.Find("PersistentScene") : nullptr;
        return scene && scene->stringDictionary ? scene->stringDictionary->Find(key) : nullptr;
    }
};

TEST_F(InventorySaverTest, BelongingsComeBackExactlyThroughTheSaveFile) {
    FillBelongings();
    // Grid: hammer to slot 20, the stack of 2 apples to 7, the 5 apples to 2.
    ASSERT_EQ(GridNames(3), (Names{"Apple", "Apple", "Hammer"}));
    // The hammer has to leave slot 2 first, because the stack of 5 apples moves there last.
    ASSERT_TRUE(grid->MoveItem(2, 20));
    ASSERT_TRUE(grid->MoveItem(1, 7));
    ASSERT_TRUE(grid->MoveItem(0, 2));
    // Hotbar: the wheat in hand at slot 4, the hammer at 0.
    const InvItemInfo wheat = Equipped().ItemInfoAtSlot(5);
    ASSERT_TRUE(hotbar->AddItemAt(wheat, 4));
    ASSERT_TRUE(hotbar->AddItemAt(Collection("Main").GetItemInfo(*hammer), 0));
    ASSERT_TRUE(hotbar->UseItemIfPossible(4, 0));
    const Names hotbarBefore = HotbarNames(12);
    purse->AddCurrency({{{InvRegistry::GetCurrency("Gold"), 2},
                         {InvRegistry::GetCurrency("Silver"), 3},
                         {InvRegistry::GetCurrency("Bronze"), 45}}});
    // Read while the object is still at hand. The test then gives up its reference, so it does not
    // keep the old hammer alive past the restart.
    const uint32_t hammerID = hammer->ID();
    hammer.reset();

    SaveQuitAndLoad();

    EXPECT_EQ(Contents(Collection("Main")), (Names{"Apple x5", "Apple x2", "Hammer x1"}));
    // The empty bag must come back empty; a shift in the positions would put the equipment into
    // it.
    EXPECT_TRUE(Collection("Bag").IsEmpty());
    EXPECT_EQ(Equipped().ItemInfoAtSlot(0).Item()->name(), "Straw Hat");
    ASSERT_FALSE(Equipped().ItemInfoAtSlot(5).IsNone());
    EXPECT_EQ(Equipped().ItemInfoAtSlot(5).Item()->name(), "Wheat");
    EXPECT_EQ(Equipped().ItemInfoAtSlot(5).Amount(), 3);
    const auto loadedHammer = InvRegistry::GetItem(hammerID);
    ASSERT_NE(loadedHammer, nullptr);
    EXPECT_EQ(loadedHammer->GetAttributeValue<int32_t>("Durability", 0), 7);
    // All 24 slots are compared, so a stack that shows up in a second slot is noticed as well.
    Names gridAfter(24, "");
    gridAfter[2] = "Apple";
    gridAfter[7] = "Apple";
    gridAfter[20] = "Hammer";
    EXPECT_EQ(GridNames(24), gridAfter);
    // Both apple stacks have ID 10 and the same name. Only the amount shows that the stack of 5
    // went to slot 2 and not to slot 7.
    EXPECT_EQ(grid->ItemInfoAt(2).Amount(), 5);
    EXPECT_EQ(HotbarNames(12), hotbarBefore);
    ASSERT_FALSE(selected.empty());
    // Loading may raise several selection events, and the last one is what the player sees.
    // Comparing the stack pointers shows that the hand holds the equipped wheat itself.
    EXPECT_EQ(selected.back().ItemStack(), Equipped().StackAtSlot(5).get());
    EXPECT_EQ(hotbar->SelectedSlot(), 4);
    EXPECT_EQ(Coins("Gold"), 2);
    EXPECT_EQ(Coins("Silver"), 3);
    EXPECT_EQ(Coins("Bronze"), 45);
    EXPECT_FALSE(panel->IsOpen());
}

TEST_F(InventorySaverTest, EachCollectionSavesItsStacksInOrderAndRegistersTheirIds) {
    FillBelongings();
    ASSERT_TRUE(saveLoad->SaveDataToFile(true, false));
    InventorySaver::ItemsSaveData data;
    ASSERT_TRUE(inv::UnwrapFromJson(*Payload("inventory", "InventoryItemSaver"), data));
    const uint32_t h = hammer->ID();
    ASSERT_EQ(data.items.size(), 3u);
    // The apple stacks share the ID of their definition, 10, while the mutable hammer is written
    // with the ID of its own object.
    EXPECT_EQ(data.items[0], (std::vector<InvIdAmountRecord>{{10, 5, "Apple"}, {10, 2, "Apple"}, {h, 1, "Hammer"}}));
    // The empty bag still takes up position 1, which keeps the equipment at 2.
    EXPECT_TRUE(data.items[1].empty());
    // Slot collections in slot order, an empty slot before a filled one as a blank record.
    EXPECT_EQ(data.items[2], (std::vector<InvIdAmountRecord>{{13, 1, "Straw Hat"}, {}, {}, {}, {}, {11, 3, "Wheat"}}));
    // The IDs of all collections in one list: the repeated 10 is kept, and the blank records of
    // empty slots add nothing.
    EXPECT_EQ(itemSaver->ItemsToSave("inventory"), (std::vector<uint32_t>{10, 10, h, 13, 11}));
}

TEST_F(InventorySaverTest, ARecordWhoseIdNamesAnotherItemIsRepairedNotTrusted) {
    // Saved by hand: an ID now held by another item, an ID nobody holds, an empty name with a
    // registered and an unregistered ID, and a definition that is gone.
    InventorySaver::ItemsSaveData data;
    // The name decides where it disagrees with the ID: 11 is Wheat, but the record says Apple, so
    // 2 apples are made. The hammer's ID is unknown and a new one is made from the name. Without a
    // name, a registered ID is enough (3 wheat) and an unregistered one yields no stack. Lute has
    // neither an object nor a definition and is only logged.
    data.items = {
        {{11, 2, "Apple"}, {0x7000000, 1, "Hammer"}, {11, 3, ""}, {0x7000001, 4, ""}, {0x7000002, 1, "Lute"}}};
    auto save = std::make_shared<GameSave>();
    auto record = std::make_shared<GameObjectSave>();
    SceneSave scene;
    scene.Strings().Set("InventoryItemSaver", inv::WrapToJson(data));
    record->sceneData.Set("PersistentScene", scene);
    save->gameObjectData.Add("inventory", record);

    LogCapture log;
    inventorySaver->ISaveableLoad(*save);
    EXPECT_EQ(Contents(Collection("Main")), (Names{"Apple x2", "Hammer x1", "Wheat x3"}));
    EXPECT_EQ(CountLines(log, "Item Apple restored but all attibutes of item now deleted"), 1u);
    EXPECT_EQ(CountLines(log, "Item Hammer restored but all attibutes of item now deleted"), 1u);
    EXPECT_EQ(CountLines(log, "Item Lute can't be restored"), 1u);
    // What could not be made is written again with the rest.
    ASSERT_TRUE(saveLoad->SaveDataToFile(true, false));
    InventorySaver::ItemsSaveData again;
    ASSERT_TRUE(inv::UnwrapFromJson(*Payload("inventory", "InventoryItemSaver"), again));
    // Checked before back(), which is undefined on an empty vector.
    ASSERT_FALSE(again.items[0].empty());
    EXPECT_EQ(again.items[0].back(), (InvIdAmountRecord{0x7000002, 1, "Lute"}));
}

TEST_F(InventorySaverTest, AReplacedItemObjectIsFoundThroughTheItemSaversRepair) {
    hammer = InvRegistry::CreateItem(Def("Hammer"));
    hammer->OverrideAttribute("Durability", InvAttributeValue::FromInt(4));
    Collection("Main").AddItem(InvItemInfo(hammer, 1));
    ASSERT_TRUE(saveLoad->SaveDataToFile(true, false));
    hammer.reset();
    // ID 12 still exists but is called Mallet now. The item saver makes a new object for the saved
    // hammer, and the inventory record, which still has the old ID, must be led to it.
    Restart(R"({"items": [{"id": 12, "name": "Mallet", "stack": 1, "mutable": true}]})");
    LogCapture log;
    saveLoad->LoadDataFromFile();
    ASSERT_EQ(Contents(Collection("Main")), (Names{"Hammer x1"}));
    const auto& loaded = Collection("Main").Stacks()[0]->Item();
    // The object keeps its own saved name, Hammer, while its definition is the renamed one.
    EXPECT_EQ(loaded->GetItemDefinition().name(), "Mallet");
    EXPECT_EQ(loaded->GetAttributeValue<int32_t>("Durability", 0), 4);
    // No repair by name took place; that way would have lost the Durability.
    EXPECT_EQ(CountLines(log, "restored but"), 0u);
}

TEST_F(InventorySaverTest, ADamagedOrAbsentPayloadLeavesTheNewGameContents) {
    FillBelongings();
    ASSERT_TRUE(saveLoad->SaveDataToFile(true, false));
    // Holds the save beyond the restarts below, each of which creates a new save manager.
    const std::shared_ptr<GameSave> save = saveLoad->gameSave;
    // Copied, not referenced, because the cases overwrite the text in place.
    const std::string good = *Payload("inventory", "InventoryItemSaver");
    struct Case {
        const char* what;
        std::string payload;  // empty: the key is removed
        const char* logged;
    };
    // The first payload is broken JSON, the second a valid record of another saver, the third the
    // right record with an empty list of collections, and the last is removed altogether. Even the
    // third must not be read as an order to empty the inventory.
    const std::vector<Case> cases = {
        {"not a record", "{\"m_ObjectType\":", "is not readable"},
        {"another record", inv::WrapToJson(InventoryHotbarSaver::ItemsSaveData{}),
         "the inventory record is not readable"},
        {"no collections", inv::WrapToJson(InventorySaver::ItemsSaveData{}), "lists no item collections"},
        {"absent", "", "no \"InventoryItemSaver\" record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        // Differs from the saved belongings, so both a partial load and an inventory that was
        // cleared would show.
        Collection("Main").AddItem(Def("Wheat"), 4);
        SceneSave::StringMap& strings =
            (*save->gameObjectData.Find("inventory"))->sceneData.Find("PersistentScene")->Strings();
        if (c.payload.empty())
            strings.Remove("InventoryItemSaver");
        else
            strings.Set("InventoryItemSaver", c.payload);
        LogCapture log;
        inventorySaver->ISaveableLoad(*save);
        EXPECT_EQ(Contents(Collection("Main")), (Names{"Wheat x4"}));
        EXPECT_EQ(CountLines(log, c.logged), 1u);
        // Puts the key and its text back, so each case starts from the same intact record.
        strings.Set("InventoryItemSaver", good);
    }
}

TEST_F(InventorySaverTest, AdditiveLoadKeepsTheContentsAndAMissingCollectionIsWarned) {
    InventorySaver::ItemsSaveData data;
    // Four lists for an inventory of three collections. The last one has no counterpart: it is
    // reported once, and its wheat must not end up in Main.
    data.items = {{{10, 2, "Apple"}}, {}, {}, {{11, 1, "Wheat"}}};
    auto save = std::make_shared<GameSave>();
    auto record = std::make_shared<GameObjectSave>();
    SceneSave scene;
    scene.Strings().Set("InventoryItemSaver", inv::WrapToJson(data));
    record->sceneData.Set("PersistentScene", scene);
    save->gameObjectData.Add("inventory", record);
    Collection("Main").AddItem(Def("Wheat"), 1);
    // Without this flag the wheat already in Main would be replaced. With it, the loaded apples
    // are appended after it.
    inventorySaver->m_Additive = true;
    LogCapture log;
    inventorySaver->ISaveableLoad(*save);
    EXPECT_EQ(Contents(Collection("Main")), (Names{"Wheat x1", "Apple x2"}));
    EXPECT_EQ(CountLines(log, "Item Collection from save data is missing in the scene."), 1u);
}

}  // namespace
