/*
 * Checks that a station remembers which plate slot its pot's items were in. While the slot memory
 * listens to the plate and panel, an inventory update records the current layout, and opening the
 * panel lays the items out from that record. Saved records can supply the layout instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "items/cooking/InventoryIndexesInfo.h"
#include "platform/engine/Log.h"
#include "tests/platform/inventory/InvTestDatabase.h"

using namespace engine;

namespace {

// A station with its pot and slot memory, and the cooking screen: a panel with a plate of 4
// slots showing the pot, bound to the station as the cooking menu binds it.
class InventoryIndexesInfoTest : public invtest::InvTest {
protected:
    void SetUp() override {
        InvTest::SetUp();
        pot = &MakeInventory("Stove");
        info = pot->gameObject().AddComponent<InventoryIndexesInfo>();
        GameObject* screen = GameObject::Create("Cooking");
        panel = screen->AddComponent<InvDisplayPanel>();
        plate = screen->AddComponent<InvInventoryGrid>();
        plate->SetGridSize(4, 1);
        plate->SetInventory(pot);
        Tick();
    }
    // Draws the plate as one character per slot: the item's first letter, or a dash when empty.
    // "BW-A" means bread, wheat, an empty slot and apple.
    std::string Plate() const {
        std::string shown;
        for (int32_t i = 0; i < plate->SlotCount(); ++i) {
            const InvItemInfo at = plate->ItemInfoAt(i);
            shown += at.IsNone() ? "-" : at.Item()->name().substr(0, 1);
        }
        return shown;
    }
    // Clears the grid's own slot assignments while the panel is closed, so positions seen after
    // opening must come from the slot memory.
    void Reopen() {
        panel->Close();
        plate->Indexer().Clear();  // what another station's visit leaves behind
        plate->Draw();
        panel->Open();
    }

    InvInventory* pot = nullptr;
    InventoryIndexesInfo* info = nullptr;
    InvDisplayPanel* panel = nullptr;
    InvInventoryGrid* plate = nullptr;
};

TEST_F(InventoryIndexesInfoTest, AnItemMovedToSlotThreeIsInSlotThreeAfterClosingAndReopening) {
    info->StartListening(plate, panel);
    pot->AddItem(Info("Apple", 1));
    pot->AddItem(Info("Wheat", 2));
    ASSERT_EQ(Plate(), "AW--");
    // The move leaves "-W-A"; the bread then takes the first free slot, 0.
    ASSERT_TRUE(plate->MoveItem(0, 3));
    pot->AddItem(Info("Bread", 1));  // any update records the layout
    ASSERT_EQ(Plate(), "BW-A");
    Reopen();
    EXPECT_EQ(Plate(), "BW-A");
    EXPECT_EQ(info->GetIndex(*plate->ItemInfoAt(3).Item()), 3);
}

TEST_F(InventoryIndexesInfoTest, NothingIsRememberedBeforeTheFirstRecordingAndUnknownItemsHaveNoSlot) {
    pot->AddItem(Info("Apple", 1));
    EXPECT_EQ(info->GetIndex(*pot->AllItemInfos().at(0).Item()), -1);
    info->StartListening(plate, panel);
    // Listening began after the apple was added, so no update has been recorded.
    Reopen();  // no layout yet: nothing is laid out again
    EXPECT_EQ(Plate(), "A---");
    pot->AddItem(Info("Wheat", 1));
    // The wheat's update did record a layout, but the hammer is not in it, so the answer is still
    // -1.
    EXPECT_EQ(info->GetIndex(*Info("Hammer", 1).Item()), -1);
}

TEST_F(InventoryIndexesInfoTest, ALoadedStationPutsThePotsItemsBackIntoTheirSavedSlots) {
    const InvItemInfo apple = pot->AddItem(Info("Apple", 1));
    const InvItemInfo wheat = pot->AddItem(Info("Wheat", 2));
    LogCapture log;
    // Apple is saved in slot 2 and wheat in slot 1; the unknown ID is skipped, leaving slot 0
    // empty.
    info->SetIndices({{{apple.Item()->ID(), 1, 2}, {999999, 1, 0}, {wheat.Item()->ID(), 2, 1}}});
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "InventoryIndexInfo: Saved Item ID  999999 could not be retrieved from the Inventory "
                             "System Manager"));
    info->StartListening(plate, panel);
    panel->Open();
    EXPECT_EQ(Plate(), "-WA-");
    EXPECT_FALSE(info->openingInventory);
}

TEST_F(InventoryIndexesInfoTest, LayingOutAgainKeepsWhatCameInWhileTheScreenWasClosedAndRecordsNothing) {
    info->StartListening(plate, panel);
    pot->AddItem(Info("Apple", 1));
    ASSERT_TRUE(plate->MoveItem(0, 2));
    pot->AddItem(Info("Wheat", 1));
    info->StopListening();
    // The record still says wheat 0 and apple 2, so on reopening the bread takes the free slot 1.
    pot->AddItem(Info("Bread", 1));  // not listening: not recorded
    info->StartListening(plate, panel);
    int updates = 0;
    InvEventBus::Listen<>(pot, InvEventNames::Inventory_OnUpdate, [&] { ++updates; });
    Reopen();
    // Laying out must raise no inventory update, or it would be recorded as a new layout.
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(pot->ItemInfoCount(), 3u);
    EXPECT_EQ(Plate(), "WBA-");
}

}  // namespace
