#include <gtest/gtest.h>

#include "tests/platform/inventory/InvTestDatabase.h"

namespace {

using namespace engine;

class InvItemSlotCollectionTest : public invtest::InvTest {};

TEST_F(InvItemSlotCollectionTest, TargetSlotsHoldOneStackOfOneKind) {
    InvInventory& inventory = MakeInventory();
    InvItemSlotCollection& equipped = inventory.AddItemSlotCollection("PlayerEquipped", 3);
    EXPECT_EQ(inventory.GetItemCollection(InvItemCollectionPurpose::Equipped), &equipped);
    EXPECT_EQ(inventory.MainItemCollection()->name(), "Main");

    EXPECT_EQ(equipped.AddItem(Info("Hammer", 1), 2).Amount(), 1);
    EXPECT_TRUE(equipped.AddItem(Info("Apple", 1), 2).IsNone());   // slot 2 holds a hammer
    EXPECT_EQ(equipped.AddItem(Info("Apple", 7), 0).Amount(), 5);  // one stack per slot
    EXPECT_EQ(equipped.AddItem(Info("Wheat", 1)).Amount(), 1);     // first free slot
    EXPECT_EQ(equipped.ItemInfoAtSlot(1).Item()->name(), "Wheat");
    EXPECT_EQ(equipped.ItemInfoAtSlot(2).Item()->name(), "Hammer");
    EXPECT_TRUE(equipped.AddItem(Info("Bread", 1)).IsNone());     // all slots taken
    EXPECT_TRUE(equipped.AddItem(Info("Bread", 1), 7).IsNone());  // no such slot

    EXPECT_EQ(equipped.RemoveSlot(0).Amount(), 5);
    EXPECT_EQ(equipped.StackAtSlot(0), nullptr);
    EXPECT_EQ(equipped.AddItem(Info("Bread", 1)).Amount(), 1);
    EXPECT_EQ(equipped.ItemInfoAtSlot(0).Item()->name(), "Bread");
    EXPECT_EQ(equipped.SlotOf(*equipped.StackAtSlot(2)), 2);
}

}  // namespace
