#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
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

// Slot 0 takes food (and its descendants), slot 1 tools, slot 2 anything.
TEST_F(InvItemSlotCollectionTest, SlotCategoriesDecideWhereAnItemGoesAndWhatASlotTakes) {
    InvInventory& inventory = MakeInventory();
    InvItemSlotCollection& slots = inventory.AddItemSlotCollection("Plate", 3);
    slots.SetSlotCategory(0, InvRegistry::GetItemCategory("Food"));
    slots.SetSlotCategory(1, InvRegistry::GetItemCategory("Tools"));

    struct Case {
        const char* item;
        int32_t empty;  // target with every slot free
    };
    for (const Case& c : {Case{"Apple", 0}, Case{"Wheat", 0}, Case{"Hammer", 1}, Case{"Key", 2}})
        EXPECT_EQ(slots.TargetSlotIndex(Info(c.item, 1)), c.empty) << c.item;

    EXPECT_TRUE(slots.AddItem(Info("Key", 1), 0).IsNone());  // keys are no food
    EXPECT_EQ(slots.AddItem(Info("Apple", 2)).Amount(), 2);
    EXPECT_EQ(slots.ItemInfoAtSlot(0).Item()->name(), "Apple");
    EXPECT_EQ(slots.AddItem(Info("Apple", 1)).Amount(), 1);  // tops up its own slot
    EXPECT_EQ(slots.ItemInfoAtSlot(0).Amount(), 3);
    // Food's slot is taken, the free slot takes anything: bread goes there, then it is taken too.
    EXPECT_EQ(slots.TargetSlotIndex(Info("Bread", 1)), 2);
    EXPECT_EQ(slots.AddItem(Info("Bread", 1)).Amount(), 1);
    EXPECT_EQ(slots.ItemInfoAtSlot(2).Item()->name(), "Bread");
    EXPECT_EQ(slots.TargetSlotIndex(Info("Wheat", 1)), 0);  // every slot taken: the first that takes it
    EXPECT_TRUE(slots.AddItem(Info("Wheat", 1)).IsNone());  // no free slot takes it
    EXPECT_EQ(slots.TargetSlotIndex(Info("Rope", 1)), 2);   // only the open slot takes rope
    EXPECT_EQ(slots.TargetSlotIndex({}), -1);

    // A free target slot opens its own stack beside a stack of the same item.
    InvItemSlotCollection& open = inventory.AddItemSlotCollection("Open", 3);
    EXPECT_EQ(open.AddItem(Info("Apple", 1), 0).Amount(), 1);
    EXPECT_EQ(open.AddItem(Info("Apple", 2), 2).Amount(), 2);
    EXPECT_EQ(open.ItemInfoAtSlot(0).Amount(), 1);
    EXPECT_EQ(open.ItemInfoAtSlot(2).Amount(), 2);

    InvItemSlotCollection& tools = inventory.AddItemSlotCollection("Rack", 1);
    tools.SetSlotCategory(0, InvRegistry::GetItemCategory("Tools"));
    EXPECT_EQ(tools.TargetSlotIndex(Info("Apple", 1)), -1);
    EXPECT_TRUE(tools.AddItem(Info("Apple", 1)).IsNone());
}

TEST_F(InvItemSlotCollectionTest, ContentGivesSlotsTheirCategories) {
    GameObject* object = GameObject::Create("Station");
    auto* inventory = object->AddComponent<InvInventory>();
    LogCapture log;
    const nlohmann::json fields = nlohmann::json::parse(R"({"collections": [
        {"name": "Plate", "purpose": "Main", "slots": 3, "slotCategories": ["Food", "", "Nothing"]}]})");
    inventory->Configure(ConfigNode(&fields, nullptr, "test"));
    auto* plate = dynamic_cast<InvItemSlotCollection*>(inventory->MainItemCollection());
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->SlotCategory(0), InvRegistry::GetItemCategory("Food"));
    EXPECT_EQ(plate->SlotCategory(1), nullptr);
    EXPECT_EQ(plate->SlotCategory(2), nullptr);  // unknown: logged, takes anything
    EXPECT_TRUE(log.Contains("unknown slot category 'Nothing'"));
}

}  // namespace
