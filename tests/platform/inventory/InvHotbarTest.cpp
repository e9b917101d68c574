/*
 * Puts a four-slot bar on the game object of an inventory and checks what its slots show as items
 * are added, removed, assigned, used and selected. Changes go in through the inventory, and the
 * tests read them back as one text per slot. Slots refer to stacks that stay in the inventory, so
 * the bar can show fewer items than the inventory holds. The last test leaves the bar aside and
 * covers a collection view, which changes what it shows when it is drawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "tests/platform/inventory/InvTestDatabase.h"

namespace {

using namespace engine;

class InvHotbarTest : public invtest::InvTest {
protected:
    // The bar is added to the inventory's own object and never told which inventory to use, so the
    // tests rely on it finding the one beside it.
    void SetUp() override {
        InvTest::SetUp();
        inventory = &MakeInventory();
        hotbar = inventory->gameObject().AddComponent<InvHotbar>();
        hotbar->SetSlotCount(4);
    }
    // Turns the bar into one text per slot, "-" for an empty one and otherwise name and amount,
    // such as "Apple 5". Comparing the whole list also catches items that land in a wrong slot.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (int32_t i = 0; i < hotbar->SlotCount(); ++i) {
            const InvItemInfo info = hotbar->GetItemAt(i);
            out.push_back(info.IsNone() ? "-" : info.Item()->name() + " " + std::to_string(info.Amount()));
        }
        return out;
    }

    InvInventory* inventory = nullptr;
    InvHotbar* hotbar = nullptr;
};

TEST_F(InvHotbarTest, NewStacksTakeTheFirstFreeSlotAndShowTheirAmountsAsTheyChange) {
    EXPECT_EQ(hotbar->Inventory(), inventory) << "the inventory on its own object by default";
    inventory->AddItem(Def("Apple"), 7);  // two stacks: 5 and 2
    inventory->AddItem(Def("Hammer"), 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Apple 5", "Apple 2", "Hammer 1", "-"}));
    inventory->AddItem(Def("Wheat"), 1);
    inventory->AddItem(Def("Bread"), 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Apple 5", "Apple 2", "Hammer 1", "Wheat 1"}))
        << "a full bar shows no more; the bread stays in the inventory only";
    EXPECT_TRUE(inventory->HasItem(Def("Bread")));

    // Removal starts at the last stack: of 5 and 2, the 2 go first and the third apple comes from
    // the 5, which leaves 4.
    inventory->RemoveItem(Def("Apple"), 3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Apple 4", "-", "Hammer 1", "Wheat 1"}))
        << "the emptied stack's slot is free again";
    inventory->AddItem(Def("Key"), 1);
    // The freed slot goes to the newly added key, not to the bread that found no room earlier. The
    // lookup works with a fresh info that was never in the inventory.
    EXPECT_EQ(hotbar->GetIndexOf(Info("Key", 1)), 1);
    EXPECT_EQ(hotbar->GetIndexOf(Info("Bread", 1)), -1);
    // Five adds and one removal make six changes; the check is a lower bound, so extra redraws do
    // not fail it.
    EXPECT_GE(hotbar->redrawCount(), 6) << "every inventory change redraws";
}

TEST_F(InvHotbarTest, SlotsAreAssignedMovedAndClearedOnlyForItemsOfItsInventory) {
    const InvItemInfo hammer = inventory->AddItem(Def("Hammer"), 1);
    ASSERT_EQ(hotbar->GetIndexOf(hammer), 0);
    EXPECT_TRUE(hotbar->AddItemAt(hammer, 3));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"-", "-", "-", "Hammer 1"})) << "moved, not copied";
    EXPECT_EQ(hotbar->RemoveItemAt(3).Item()->name(), "Hammer");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"-", "-", "-", "-"}));
    EXPECT_TRUE(inventory->HasItem(Def("Hammer"))) << "leaving the bar keeps the item";

    InvInventory& other = MakeInventory("Chest");
    const InvItemInfo foreign = other.AddItem(Def("Apple"), 1);
    LogCapture log;
    // Three refusals follow, each logging one error: an item of another inventory, index 4 where
    // the slots are 0 to 3, and an item in no inventory.
    EXPECT_FALSE(hotbar->AddItemAt(foreign, 0));
    EXPECT_FALSE(hotbar->AddItemAt(hammer, 4));
    EXPECT_FALSE(hotbar->AddItemAt(Info("Apple", 1), 0)) << "an info lying nowhere";
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

TEST_F(InvHotbarTest, UsingASlotWithActionZeroSelectsItsItemThroughTheBus) {
    std::vector<InvItemInfo> selected;
    InvEventBus::ListenGlobal<const InvItemInfo&>(InvEventNames::Inventory_OnItemSetSelected_ItemInfo,
                                                  [&](const InvItemInfo& info) { selected.push_back(info); });
    inventory->AddItem(Def("Hammer"), 1);
    EXPECT_TRUE(hotbar->UseItemIfPossible(0, 0));
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], hotbar->GetItemAt(0)) << "the info of the stack itself, so it can be found again";
    EXPECT_FALSE(hotbar->UseItemIfPossible(1, 0)) << "an empty slot";
    EXPECT_FALSE(hotbar->UseItemIfPossible(9, 0));
    LogCapture log;
    // Slot 0 still holds the hammer, so it is the action number 3 that is refused here; the count
    // below shows that nothing more was selected.
    EXPECT_FALSE(hotbar->UseItemIfPossible(0, 3));
    EXPECT_EQ(selected.size(), 1u);

    int redraws = 0;
    hotbar->OnRedraw.Add([&] { ++redraws; });
    hotbar->Select(2);
    EXPECT_EQ(hotbar->SelectedSlot(), 2);
    // A slot outside the bar clears the selection to -1, and that still counts as a redraw, hence
    // two in all.
    hotbar->Select(7);
    EXPECT_EQ(hotbar->SelectedSlot(), -1);
    EXPECT_EQ(redraws, 2);
}

TEST_F(InvHotbarTest, TheEquipmentViewShowsItsCollectionAsOfTheLastDraw) {
    InvItemSlotCollection& equipped = inventory->AddItemSlotCollection("PlayerEquipped", 6);
    auto* view = inventory->gameObject().AddComponent<InvItemSlotCollectionView>();
    // Slot 5 is the last of the six. The view keeps showing nothing there until Draw is called.
    equipped.AddItem(Info("Hammer", 1), 5);
    EXPECT_TRUE(view->GetItemInfoAt(5).IsNone()) << "not drawn yet";
    view->Draw();
    EXPECT_EQ(view->GetItemInfoAt(5), equipped.ItemInfoAtSlot(5));
    EXPECT_EQ(view->SlotCount(), 6);
    // One past the last slot reads as an empty info.
    EXPECT_TRUE(view->GetItemInfoAt(6).IsNone());
    EXPECT_EQ(view->drawCount(), 1);
}

}  // namespace
