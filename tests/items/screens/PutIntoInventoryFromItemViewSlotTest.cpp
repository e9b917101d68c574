/*
 * Checks the click that sends a slot's whole stack to another inventory. Both grids are wired to
 * each other, so a press on a player's slot fills the chest and a press on a chest's slot brings
 * the stack back. A click that arrives in the middle of a drag on the same slot must be ignored.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "items/screens/PutIntoInventoryFromItemViewSlot.h"
#include "platform/engine/ConfigNode.h"
#include "platform/ui/ExecuteEvents.h"
#include "tests/platform/inventory/InvScreenFixture.h"

using namespace engine;

namespace {

// The storage screen's clicks: a player's slot puts into the chest, a chest's slot back.
class PutIntoInventoryTest : public invtest::InvScreenTest {
protected:
    // Wiring comes after the base set-up, which creates the grids, and before the tick, so the new
    // components are configured by the time a test clicks.
    void SetUp() override {
        InvScreenTest::SetUp();
        Wire(playerGrid, "Screen/ChestGrid");
        Wire(chestGrid, "Screen/PlayerGrid");
        Tick();
    }
    static void Wire(InvItemViewSlotContainer* container, const char* target) {
        // The config node is given a pointer to this object, so it must stay alive until the last
        // Configure call in the loop. The target grid is named by its scene path.
        const nlohmann::json fields = {{"inventoryGrid", target}};
        for (InvItemViewSlot* slot : container->Slots())
            slot->gameObject().AddComponent<PutIntoInventoryFromItemViewSlot>()->Configure(
                ConfigNode(&fields, nullptr, "test"));
    }
};

TEST_F(PutIntoInventoryTest, AClickMovesTheWholeStackIntoTheOtherInventoryAndBack) {
    player->AddItem(Info("Apple", 4));
    ui::PointerEvents::Press(SlotObject(playerGrid, 0));
    EXPECT_EQ(player->GetItemAmount(Def("Apple")), 0);
    EXPECT_EQ(chest->GetItemAmount(Def("Apple")), 4);
    EXPECT_EQ(Shown(chestGrid, 0), "Apple 4");
    ui::PointerEvents::Press(SlotObject(chestGrid, 0));
    EXPECT_EQ(player->GetItemAmount(Def("Apple")), 4);
    EXPECT_EQ(chest->GetItemAmount(Def("Apple")), 0);
}

TEST_F(PutIntoInventoryTest, AClickDuringADragOnTheSlotMovesNothing) {
    player->AddItem(Info("Apple", 4));
    GameObject* slot = SlotObject(playerGrid, 0);
    // The same click is sent twice, first with the drag open and then after it has ended. Only the
    // second moves the 4 apples, which shows that ending the drag lifts the block.
    ui::PointerEvents::BeginDrag(slot, {10, 10});
    ui::PointerEvents::Click(slot);
    EXPECT_EQ(player->GetItemAmount(Def("Apple")), 4);
    ui::PointerEvents::EndDrag(slot, {10, 10});
    ui::PointerEvents::Click(slot);
    EXPECT_EQ(chest->GetItemAmount(Def("Apple")), 4);
}

}  // namespace
