/*
 * Drags items onto the bin and checks where they end up, then follows the bin's highlight through
 * a drag, frame by frame.
 */
#include <gtest/gtest.h>

#include "items/screens/ItemViewSlotOnDragEndOnBin.h"
#include "platform/ui/ExecuteEvents.h"
#include "tests/items/screens/DragScreenFixture.h"

using namespace engine;

namespace {

class DragToBinTest : public screenstest::DragScreenTest {};

TEST_F(DragToBinTest, TheBinThrowsTheItemOutOfItsOwnInventoryAndDestroysNothing) {
    // Both inventories hold Bread, so the amounts show which one was emptied: the chest goes from
    // 3 to 0 and the player keeps 1.
    chest->AddItem(Info("Bread", 3));
    player->AddItem(Info("Bread", 1));
    ui::PointerEvents::DragOnto(SlotObject(chestGrid, 0), bin, {960, 900});
    EXPECT_EQ(chest->GetItemAmount(Def("Bread")), 0);
    EXPECT_EQ(player->GetItemAmount(Def("Bread")), 1);
    EXPECT_EQ(OnTheGround("Bread"), 3);

    // Let go anywhere else in the screen: the bin does nothing.
    ui::PointerEvents::DragOnto(SlotObject(playerGrid, 0), backdrop);
    EXPECT_EQ(player->GetItemAmount(Def("Bread")), 1);
}

TEST_F(DragToBinTest, TheHighlightFollowsTheDragAndGoesOffWithinSixFramesOfTheLastMove) {
    player->AddItem(Info("Apple", 1));
    EXPECT_FALSE(highlight->enabled());
    GameObject* slot = SlotObject(playerGrid, 0);
    ui::PointerEvents::BeginDrag(slot, {100, 100});
    ui::PointerEvents::MoveDrag(slot, {110, 100});
    EXPECT_TRUE(highlight->enabled());
    int framesLit = 0;
    // The limit of 10 frames ends the loop even if the highlight stays on. Being lit after at most
    // 5 ticks means it is off by the sixth.
    for (int frame = 0; frame < 10 && highlight->enabled(); ++frame) {
        Tick();
        if (highlight->enabled()) ++framesLit;
    }
    EXPECT_FALSE(highlight->enabled());
    EXPECT_LE(framesLit, 5);
    ui::PointerEvents::MoveDrag(slot, {120, 100});
    EXPECT_TRUE(highlight->enabled());
    ui::PointerEvents::EndDrag(slot, {120, 100});
    // No Tick runs in between, so ending the drag must switch the highlight off at once.
    EXPECT_FALSE(highlight->enabled());
}

}  // namespace
