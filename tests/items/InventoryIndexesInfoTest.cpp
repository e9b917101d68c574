/*
 * Checks two pieces of item saving. The first test drives the item saver's keyed lists of item IDs
 * through setting, replacing and reading them back. The second feeds saved records to a station's
 * slot memory, which finds the items by ID and then answers which slot an item belongs in.
 */
#include <gtest/gtest.h>

#include "items/cooking/InventoryIndexesInfo.h"
#include "items/save/InventorySystemManagerItemSaver.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvTestDatabase.h"

using namespace engine;
using BrindleMark::Save::SaveItemInfo;

class ItemServicesTest : public invtest::InvTest {};

TEST_F(ItemServicesTest, TheItemSaverKeepsOneCopyPerKeyAndListsEachItemOnce) {
    auto* saver = GameObject::Create("ItemSaver")->AddComponent<InventorySystemManagerItemSaver>();
    std::vector<uint32_t> ids{10, 11};
    saver->SetItemsToSave("chest-a", ids);
    ids.push_back(12);  // the saver holds its own copy
    saver->SetItemsToSave("chest-b", {11, 14});
    EXPECT_EQ(saver->ItemsToSave("chest-a"), (std::vector<uint32_t>{10, 11}));
    // Setting a key again replaces its list, so 10 disappears from the saver altogether.
    saver->SetItemsToSave("chest-a", {12});
    EXPECT_EQ(saver->ItemsToSave("chest-a"), (std::vector<uint32_t>{12}));
    EXPECT_TRUE(saver->ItemsToSave("never").empty());
    // Chest-a contributes 12 and chest-b 11 and 14; chest-a still comes first although it was set
    // last.
    EXPECT_EQ(saver->AllItemIDsToSave(), (std::vector<uint32_t>{12, 11, 14}));
}

TEST_F(ItemServicesTest, SlotMemoryIsRebuiltFromTheFirstListAndSkipsLostIds) {
    InvInventory& station = MakeInventory("Stove");
    station.AddItem(Def("Apple"), 2);
    station.AddItem(Def("Bread"), 1);
    auto* slots = station.gameObject().AddComponent<InventoryIndexesInfo>();
    const InvItem& apple = *Def("Apple").DefaultItem();
    const InvItem& bread = *Def("Bread").DefaultItem();
    EXPECT_EQ(slots->GetIndex(apple), -1) << "nothing remembered yet";

    slots->SetIndices({});
    EXPECT_FALSE(slots->itemInfoAndIndices.has_value()) << "an empty record changes nothing";

    LogCapture log;
    // A record here reads ID, amount, slot: ID 10 gives the apple slot 3 and ID 12 gives the bread
    // slot 5.
    slots->SetIndices(
        {{SaveItemInfo(10, 2, 3), SaveItemInfo(777, 1, 0), SaveItemInfo(12, 1, 5)}, {SaveItemInfo(11, 1, 9)}});
    EXPECT_TRUE(log.Contains(
        "InventoryIndexInfo: Saved Item ID  777 could not be retrieved from the Inventory System Manager"));
    EXPECT_EQ(slots->GetIndex(apple), 3);
    EXPECT_EQ(slots->GetIndex(bread), 5);
    EXPECT_EQ(slots->GetIndex(*Def("Wheat").DefaultItem()), -1) << "only the first list counts";
    // Three records go in and two remain, because 777 is dropped after the warning.
    ASSERT_EQ(slots->itemInfoAndIndices->size(), 2u);
    EXPECT_EQ(slots->itemInfoAndIndices->front().itemInfo.Amount(), 2) << "the item's info in the station inventory";
}
