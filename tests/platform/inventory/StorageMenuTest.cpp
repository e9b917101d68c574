/*
 * Opens a storage screen from a chest and checks the grids it binds, then how the menu passes
 * confirm and cancel on to its quantity picker. The opener sits on the chest and supplies the menu
 * with the chest's inventory, the player's and a header. The picker tests skip the opener and open
 * the panel directly, since the menu's confirm and cancel depend on the panel's state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/inventory/IUINavigationUpdater.h"
#include "platform/inventory/InvConfirmCancelPanel.h"
#include "platform/inventory/StorageMenu.h"
#include "platform/ui/TextLabel.h"
#include "tests/platform/inventory/InvTestDatabase.h"

using namespace engine;

namespace {

// Keeps the argument of each call, so a test can check both the number of rebuilds and that no
// selectable was named.
class RecordingNavigation : public Component, public BrindleMark::Navigation::IUINavigationUpdater {
public:
    void UpdateUINavigation(ui::Selectable* by) override { calls.push_back(by); }
    std::vector<ui::Selectable*> calls;
};

// The storage screen as content builds it: the player's grid, the storage grid, a header, a
// picker panel and the menu's navigation updater; a chest opens it for the player.
class StorageMenuTest : public invtest::InvTest {
protected:
    void SetUp() override {
        InvTest::SetUp();
        GameObject* menuObject = GameObject::Create("Storage");
        menu = menuObject->AddComponent<StorageMenu>();
        navigation = menuObject->AddComponent<RecordingNavigation>();
        menu->m_PlayerInventoryGrid = Child(menuObject, "PlayerGrid")->AddComponent<InvInventoryGrid>();
        menu->m_StorageInventoryGrid = Child(menuObject, "StorageGrid")->AddComponent<InvInventoryGrid>();
        menu->headerText = Child(menuObject, "Header")->AddComponent<ui::TextLabel>();
        picker = Child(menuObject, "Picker")->AddComponent<InvConfirmCancelPanel>();
        menu->m_QuantityPickerPanel = picker;
        player = &MakeInventory("Player");
        chest = &MakeInventory("Chest");
        // The opener is given the client but no storage inventory; the one it opens is the
        // chest's, on its own object.
        opener = chest->gameObject().AddComponent<InvStorageMenuOpener>();
        opener->SetMenu(menu);
        opener->SetClientInventory(player);
        opener->SetHeader("Farm chest");
    }
    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* child = GameObject::Create(name);
        child->SetParent(parent, false);
        return child;
    }

    StorageMenu* menu = nullptr;
    RecordingNavigation* navigation = nullptr;
    InvConfirmCancelPanel* picker = nullptr;
    InvInventory* player = nullptr;
    InvInventory* chest = nullptr;
    InvStorageMenuOpener* opener = nullptr;
};

TEST_F(StorageMenuTest, OpeningShapesTheStorageGridBindsBothInventoriesAndRebuildsTheLinks) {
    struct Case {
        int32_t slots, columns, rows;
    };
    // The grid grows to six columns and then adds rows, rounding up: 4 slots fit in one row of 4,
    // 8 need two rows of 6, and 30 fill five.
    for (const Case c : {Case{4, 4, 1}, Case{8, 6, 2}, Case{30, 6, 5}}) {
        SCOPED_TRACE(c.slots);
        // The menu stays open from one case to the next, so clearing here lets each opening be
        // checked for exactly one rebuild, passed null.
        navigation->calls.clear();
        ASSERT_TRUE(opener->OpenWithSlotsCount(c.slots));
        EXPECT_EQ(menu->m_StorageInventoryGrid->Columns(), c.columns);
        EXPECT_EQ(menu->m_StorageInventoryGrid->Rows(), c.rows);
        EXPECT_EQ(navigation->calls, std::vector<ui::Selectable*>{nullptr});
    }
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(menu->m_StorageInventory.get(), chest);
    EXPECT_EQ(menu->m_StorageInventoryGrid->Inventory(), chest);
    EXPECT_EQ(menu->m_PlayerInventoryGrid->Inventory(), player);
    EXPECT_EQ(menu->headerText->text(), "Farm chest");
}

TEST_F(StorageMenuTest, TheConfirmPressThatMovedAStackDoesNotAlsoConfirmThePicker) {
    int confirmed = 0;
    picker->Open([&] { ++confirmed; });
    // Marks this frame's confirm press as spent, as when the same press has already moved a stack.
    // The menu must then leave the picker open and unanswered.
    picker->MarkConfirmUsedThisFrame();
    menu->ConfirmTransferSelectedItem();
    EXPECT_EQ(confirmed, 0);
    EXPECT_TRUE(picker->IsOpen());

    // The mark lasts for one frame, so after a tick the same call goes through.
    Tick();
    EXPECT_FALSE(picker->ConfirmUsedThisFrame());
    menu->ConfirmTransferSelectedItem();
    EXPECT_EQ(confirmed, 1);
}

TEST_F(StorageMenuTest, CancelAndConfirmWithoutAnOpenPickerDoNothing) {
    int answers = 0;
    // Both callbacks raise the same counter, so a count of 1 means a single answer was given, and
    // Confirmed() tells that it was the cancel.
    picker->Open([&] { ++answers; }, [&] { ++answers; });
    menu->CancelTransferSelectedItem();
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(picker->Confirmed());
    // The first cancel has already answered the picker, so neither call may run a callback again.
    menu->CancelTransferSelectedItem();
    menu->ConfirmTransferSelectedItem();
    EXPECT_EQ(answers, 1);
}

}  // namespace
