/*
 * Simulates pointer drags out of inventory slots and checks whether the stack lands on the ground
 * or stays with its owner. Tests put items in the player's or the chest's inventory, drag a slot's
 * object onto a target, then compare the inventory's count with the count on the ground. A null
 * target means the pointer was released over no screen object. Platform mode and touch controls
 * are global state, so the fixture puts them back after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "items/screens/ItemViewSlotOnDragEndOnGround.h"
#include "platform/engine/Application.h"
#include "platform/input/InputMapper.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/ui/ExecuteEvents.h"
#include "tests/items/screens/DragScreenFixture.h"

using namespace engine;

namespace {

class DragToGroundTest : public screenstest::DragScreenTest {
protected:
    // The platform flag and the input mapper are reached through statics and outlive a test.
    // Without this reset, the phone test's mobile mode and its "Use" button would leak into later
    // tests.
    void TearDown() override {
        Application::SetMobilePlatform(false);
        InputMapper::Get().Reset();
        DragScreenTest::TearDown();
    }
};

TEST_F(DragToGroundTest, ADragOffTheScreenDropsTheStackNearThePlayerAndDeselectsIt) {
    player->AddItem(Info("Apple", 3));
    std::vector<int> deselected;
    // Registered before the drag because the event is raised while the drag is being handled.
    // Recording amounts rather than a flag also proves the event comes once and carries the whole
    // stack of 3.
    InvEventBus::ListenGlobal<InvItemInfo>(InvEventNames::Inventory_OnItemSetDeselected_ItemInfo,
                                           [&](const InvItemInfo& info) { deselected.push_back(info.Amount()); });
    ui::PointerEvents::DragOnto(SlotObject(playerGrid, 0), nullptr, {1500, 540});
    EXPECT_EQ(player->GetItemAmount(Def("Apple")), 0);
    EXPECT_EQ(OnTheGround("Apple"), 3);
    EXPECT_EQ(deselected, std::vector<int>{3});
    const auto objects = FindObjectsOfType<InvItemObject>(false);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_GE(objects[0]->transform().position().x, 7.0f);  // towards the pointer, 1.5 to 2.5 away
}

TEST_F(DragToGroundTest, FromAnyViewOnlyTheItemsOwnInventoryGivesItAndNothingIsDuplicated) {
    player->AddItem(Info("Wheat", 2));
    chest->AddItem(Info("Wheat", 4));
    // Both inventories hold Wheat, so taking it from the wrong one would show: the chest must go
    // from 4 to 0 while the player keeps 2.
    ui::PointerEvents::DragOnto(SlotObject(chestGrid, 0), outside);
    EXPECT_EQ(chest->GetItemAmount(Def("Wheat")), 0);
    EXPECT_EQ(player->GetItemAmount(Def("Wheat")), 2);
    EXPECT_EQ(OnTheGround("Wheat"), 4);

    // The hotbar's view of the player's stack.
    ASSERT_FALSE(hotbar->GetItemAt(0).IsNone());
    // Dragging from the hotbar must still empty the player's inventory, which brings the ground
    // total to 4 + 2 = 6.
    ui::PointerEvents::DragOnto(SlotObject(hotbarView, 0), nullptr);
    EXPECT_EQ(player->GetItemAmount(Def("Wheat")), 0);
    EXPECT_EQ(OnTheGround("Wheat"), 6);

    // A slot still showing what already left: nothing more lands.
    ui::PointerEvents::DragOnto(SlotObject(chestGrid, 0), nullptr);
    EXPECT_EQ(OnTheGround("Wheat"), 6);
}

TEST_F(DragToGroundTest, WithoutAFreeCellOrOverTheScreenTheItemStays) {
    player->AddItem(Info("Apple", 1));
    ui::PointerEvents::DragOnto(SlotObject(playerGrid, 0), backdrop);
    EXPECT_EQ(player->GetItemAmount(Def("Apple")), 1);
    // The first drag was refused because it ended over the backdrop. This one ends off the screen,
    // where a drop would otherwise happen, so only the dropping rule can hold the apple back.
    AllowDropping(false);
    ui::PointerEvents::DragOnto(SlotObject(playerGrid, 0), nullptr);
    EXPECT_EQ(player->GetItemAmount(Def("Apple")), 1);
    EXPECT_EQ(OnTheGround("Apple"), 0);
}

TEST_F(DragToGroundTest, OnAPhoneATouchControlInsideTheScreenCountsAsOutside) {
    Application::SetMobilePlatform(true);
    ground_->isMobile = true;
    // The control covers 900 to 1100 across and 500 to 700 up, so the release at (1000, 600) falls
    // inside it and the one at (100, 100) does not.
    InputMapper::Get().touch().AddButton("Use", Rect{900, 500, 200, 200}, "Use");
    player->AddItem(Info("Apple", 2));
    player->AddItem(Info("Hammer", 1));
    ui::PointerEvents::DragOnto(SlotObject(playerGrid, 1), backdrop, {100, 100});  // not on a control
    EXPECT_EQ(player->GetItemAmount(Def("Hammer")), 1);
    ui::PointerEvents::DragOnto(SlotObject(playerGrid, 0), backdrop, {1000, 600});
    EXPECT_EQ(player->GetItemAmount(Def("Apple")), 0);
    EXPECT_EQ(OnTheGround("Apple"), 2);
    // The release point is on the control again, but a slot under the pointer takes precedence, so
    // the hammer stays in the inventory.
    ui::PointerEvents::DragOnto(SlotObject(playerGrid, 1), SlotObject(playerGrid, 5), {1000, 600});
    EXPECT_EQ(player->GetItemAmount(Def("Hammer")), 1);  // onto a slot it moves within the grid
}

}  // namespace
