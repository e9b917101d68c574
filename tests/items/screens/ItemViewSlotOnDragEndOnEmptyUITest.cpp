/*
 * Checks that dropping a hotbar slot on an empty part of the screen clears only that slot, and
 * that other drags do not trigger this.
 */
#include <gtest/gtest.h>

#include "items/screens/ItemViewSlotOnDragEndOnEmptyUI.h"
#include "platform/ui/ExecuteEvents.h"
#include "tests/items/screens/DragScreenFixture.h"

using namespace engine;

namespace {

class DragToEmptyScreenTest : public screenstest::DragScreenTest {};

TEST_F(DragToEmptyScreenTest, AHotbarSlotLetGoOnTheScreenLeavesTheBarButNotTheInventory) {
    player->AddItem(Info("Hammer", 1));
    // The added item shows up in the first hotbar slot without being assigned, and the drag needs
    // it there.
    ASSERT_FALSE(hotbar->GetItemAt(0).IsNone());
    ui::PointerEvents::DragOnto(SlotObject(hotbarView, 0), backdrop);
    EXPECT_TRUE(hotbar->GetItemAt(0).IsNone());
    EXPECT_EQ(player->GetItemAmount(Def("Hammer")), 1);
    EXPECT_EQ(OnTheGround("Hammer"), 0);
}

TEST_F(DragToEmptyScreenTest, GridSlotsAndDragsOutsideTheScreenLeaveTheBarAlone) {
    player->AddItem(Info("Hammer", 1));
    ui::PointerEvents::DragOnto(SlotObject(playerGrid, 0), backdrop);
    // The slot must still hold the Hammer, since the next drag starts from it.
    EXPECT_FALSE(hotbar->GetItemAt(0).IsNone());
    ui::PointerEvents::DragOnto(SlotObject(hotbarView, 0), outside);  // thrown to the ground instead
    EXPECT_EQ(OnTheGround("Hammer"), 1);
}

}  // namespace
