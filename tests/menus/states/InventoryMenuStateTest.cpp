/*
 * Checks the inventory menu's open and close buttons, and that the open button does not take over
 * from another menu. The main panel is registered with the player's panel manager under its fixed
 * name, while the hotbar is registered and also handed to the state directly. The tests click the
 * buttons and then read the machine, the panels, the game mode and the log.
 */
#include <gtest/gtest.h>

#include "menus/states/InventoryMenuState.h"
#include "menus/states/MenuStateMachine.h"
#include "menus/states/NoneMenuState.h"
#include "menus/states/ShopMenuState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvPanelManager.h"
#include "player/input/PlayerInventoryInput.h"
#include "support/EngineFixture.h"
#include "support/ModePlayer.h"

using namespace BrindleMark::Menu;
using namespace engine;

namespace {

// The player with its panel manager, "Main Menu" and hotbar panels, and a machine with the
// inventory and a shop.
class InventoryMenuStateTest : public testsupport::EngineTest {
protected:
    InvDisplayPanel* mainMenu = nullptr;
    InvDisplayPanel* hotbar = nullptr;
    InventoryMenuState* inventory = nullptr;
    MenuStateMachine* machine = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Player* player = testsupport::MakeModePlayer();
        player->gameObject().AddComponent<PlayerInventoryInput>();
        auto* manager = player->gameObject().AddComponent<InvPanelManager>();
        // The state gets no pointer to this panel, so it has to be registered under this constant
        // name.
        mainMenu = MakePanel(InvDisplayPanel::kMainMenuName, true);
        hotbar = MakePanel("Hotbar", false);
        manager->RegisterPanel(*mainMenu);
        manager->RegisterPanel(*hotbar);
        GameObject* object = GameObject::Create("Menus");
        object->AddComponent<NoneMenuState>();
        inventory = object->AddComponent<InventoryMenuState>();
        inventory->openButton = GameObject::Create("Open")->AddComponent<InvActionButton>();
        inventory->closeButton = GameObject::Create("Close")->AddComponent<InvActionButton>();
        inventory->hotbarDisplayPanel = hotbar;
        auto* shop = object->AddComponent<ShopMenuState>();
        shop->shopDisplayPanel = MakePanel("Shop", true);
        machine = object->AddComponent<MenuStateMachine>();
        // One frame passes before a test begins, so the components have had their first update.
        Tick();
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The bus is shared between tests. Clearing it after the base teardown also drops what is
        // still registered once the objects are gone.
        InvEventBus::Clear();
    }
    // Makes a closed panel, so a panel found open later was opened by the test. The menu flag is
    // true for the main menu and the shop and false for the hotbar.
    static InvDisplayPanel* MakePanel(const std::string& name, bool menu) {
        auto* panel = GameObject::Create(name)->AddComponent<InvDisplayPanel>();
        panel->SetPanelName(name);
        panel->SetIsMenuPanel(menu);
        panel->Close();
        return panel;
    }
};

}  // namespace

TEST_F(InventoryMenuStateTest, TheOpenButtonOpensTheInventoryAndTheCloseButtonReopensTheHotbar) {
    ASSERT_TRUE(inventory->openButton->Click());
    EXPECT_EQ(machine->menu(), Menu::Inventory);
    EXPECT_TRUE(mainMenu->IsOpen());
    EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::MainMenu);
    EXPECT_EQ(Time::timeScale(), 0);
    // The button is locked while the menu is open and comes back once it has closed.
    EXPECT_FALSE(inventory->openButton->interactable());
    ASSERT_TRUE(inventory->closeButton->Click());
    EXPECT_EQ(machine->menu(), Menu::None);
    EXPECT_FALSE(mainMenu->IsOpen());
    // The hotbar was closed in SetUp, so leaving the menu is what opened it.
    EXPECT_TRUE(hotbar->IsOpen());
    EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::Default);
    EXPECT_TRUE(inventory->openButton->interactable());
}

TEST_F(InventoryMenuStateTest, TheOpenButtonRefusesWhileAnotherMenuIsOpenAndOnlyWarns) {
    machine->HandleInput(Menu::Shop);
    EXPECT_FALSE(inventory->openButton->interactable());
    // A submit can still reach it (a script, a stale selection): it must not switch.
    inventory->openButton->SetInteractable(true);
    // Capturing starts after the shop has opened, so the single warning counted below comes from
    // the click.
    LogCapture log;
    inventory->openButton->Click();
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    // The text is Russian and says that going to the Inventory menu is forbidden.
    EXPECT_TRUE(log.Contains("Переход в меню Inventory запрещен."));
    EXPECT_EQ(machine->menu(), Menu::Shop);
    EXPECT_FALSE(mainMenu->IsOpen());
}
