/*
 * Follows a locked chest from the failed attempt without its key to the open menu, whose grid
 * shows the chest's inventory. The chest announces whether the key was there, and the panel
 * manager tracks the menu that opened. A second fixture adds a picker panel and buttons to test
 * taking everything and the routing of confirm and cancel input. Chest, manager and menu are
 * linked through InjectDependencies before Open is called.
 */
#include <gtest/gtest.h>

#include "platform/inventory/InvActionButton.h"
#include "platform/inventory/InvConfirmCancelPanel.h"
#include "tests/platform/inventory/InvTestDatabase.h"

namespace {

using namespace engine;

class InvLockedChestTest : public invtest::InvTest {
protected:
    void SetUp() override {
        InvTest::SetUp();
        player_ = &MakeInventory();
    }
    InvInventory* player_ = nullptr;
};

TEST_F(InvLockedChestTest, OpensOnlyWithItsKeyAndShowsTheChestInventory) {
    GameObject* chestObject = GameObject::Create("Chest");
    chestObject->AddComponent<InvInventory>();
    auto* chest = chestObject->AddComponent<InvLockedChest>();
    chest->SetKey(&Def("Key"));
    chest->SetLocked(true);
    auto* manager = player_->gameObject().AddComponent<InvPanelManager>();
    auto* menuObject = GameObject::Create("ChestMenu");
    auto* menu = menuObject->AddComponent<InvChestMenu>();
    menuObject->AddComponent<InvInventoryGrid>();
    chest->InjectDependencies(manager, menu);
    int missing = 0, present = 0, panelEvents = 0;
    chest->OnKeyMissing.Add([&](InvInventory&) { ++missing; });
    chest->OnKeyPresent.Add([&](InvInventory&) { ++present; });
    // Opening and closing raise the same event on the opening player's object, so one counter
    // covers both.
    InvEventBus::Listen<bool>(&player_->gameObject(), InvEventNames::DisplayPanel_OnOpenClose_Bool,
                              [&](bool) { ++panelEvents; });

    // The refused attempt may raise only the key-missing event. Had it touched the panel,
    // panelEvents would already stand above zero and the later check for exactly 1 would fail.
    EXPECT_FALSE(chest->Open(*player_));
    EXPECT_EQ(missing, 1);
    EXPECT_FALSE(menu->IsOpen());

    player_->AddItem(Info("Key", 1));
    EXPECT_TRUE(chest->Open(*player_));
    EXPECT_EQ(present, 1);
    EXPECT_FALSE(chest->IsLocked());
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(menu->Chest(), chest);
    EXPECT_EQ(menu->Grid()->Inventory(), chestObject->GetComponent<InvInventory>());
    EXPECT_EQ(manager->SelectedMenuPanel(), menu);
    EXPECT_EQ(panelEvents, 1);
    // Closing through the manager must raise the panel event too, which takes the count from 1 to
    // 2.
    manager->CloseAllMenus();
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(panelEvents, 2);
}

// The chest screen as content builds it: grid, picker panel, take-all and cancel buttons.
class InvChestMenuTest : public InvLockedChestTest {
protected:
    void SetUp() override {
        InvLockedChestTest::SetUp();
        GameObject* chestObject = GameObject::Create("Chest");
        chestInventory = chestObject->AddComponent<InvInventory>();
        chest = chestObject->AddComponent<InvLockedChest>();
        GameObject* menuObject = GameObject::Create("ChestMenu");
        menu = menuObject->AddComponent<InvChestMenu>();
        menuObject->AddComponent<InvInventoryGrid>();
        picker = Child(menuObject, "Picker")->AddComponent<InvConfirmCancelPanel>();
        menu->m_QuantityPickerPanel = picker;
        menu->takeAllButton = Child(menuObject, "TakeAllButton")->AddComponent<InvActionButton>();
        menu->cancelButton = Child(menuObject, "CancelButton")->AddComponent<InvActionButton>();
        menu->cancelButton->onClick.AddListener([this] { ++cancelClicks; });
        chest->InjectDependencies(player_->gameObject().AddComponent<InvPanelManager>(), menu);
        // Gives the new components a frame before a test uses them.
        Tick();
    }
    static GameObject* Child(GameObject* parent, const char* name) {
        GameObject* child = GameObject::Create(name);
        child->SetParent(parent, false);
        return child;
    }

    InvInventory* chestInventory = nullptr;
    InvLockedChest* chest = nullptr;
    InvChestMenu* menu = nullptr;
    InvConfirmCancelPanel* picker = nullptr;
    int cancelClicks = 0;
};

TEST_F(InvChestMenuTest, TakeAllMovesEveryStackToWhoeverOpenedTheChest) {
    chestInventory->AddItem(Info("Apple", 7));
    chestInventory->AddItem(Info("Key", 1));
    // This fixture neither sets a key nor locks the chest, so the player can open it empty-handed.
    // The inventory passed here is the one that receives the items.
    ASSERT_TRUE(chest->Open(*player_));
    menu->ConfirmTakeAll();
    EXPECT_EQ(chestInventory->ItemInfoCount(), 0u);
    EXPECT_EQ(player_->GetItemAmount(Def("Apple")), 7);
    EXPECT_EQ(player_->GetItemAmount(Def("Key")), 1);
    // With the chest already emptied, a second pass has nothing to move and returns 0.
    EXPECT_EQ(menu->TakeAll(), 0);
}

TEST_F(InvChestMenuTest, CancelClosesThePickerWhenOpenAndPressesTheCancelButtonOtherwise) {
    int cancelled = 0;
    picker->Open([] {}, [&] { ++cancelled; });
    // The first press goes to the open picker: its cancel callback runs and the button is left
    // alone. That also closes the picker, so the second press reaches the button and the counts go
    // from 1 and 0 to 1 and 1.
    menu->CancelInputButton();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(cancelClicks, 0);
    menu->CancelInputButton();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(cancelClicks, 1);
}

TEST_F(InvChestMenuTest, TheConfirmPressThatMovedAStackDoesNotAlsoConfirmThePicker) {
    int confirmed = 0;
    picker->Open([&] { ++confirmed; });
    // The mark lasts for the current frame only. The confirm in this frame is swallowed with the
    // picker still open, and the same call after the tick goes through.
    picker->MarkConfirmUsedThisFrame();
    menu->ConfirmInputButton();
    EXPECT_EQ(confirmed, 0);
    Tick();
    menu->ConfirmInputButton();
    EXPECT_EQ(confirmed, 1);
}

}  // namespace
