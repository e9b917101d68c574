/*
 * Runs the same opening and closing checks over the five menus that show an inventory panel, and
 * checks fishing apart, as it shows a plain game object. SetUp puts every state on one object and
 * records each panel menu as a row with its expected mode, its panel and its close controls. The
 * tests walk those rows or pick them by index, and read the machine, the game mode and the time
 * scale after each request.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "menus/states/ChestMenuState.h"
#include "menus/states/CraftingMenuState.h"
#include "menus/states/FishingMenuState.h"
#include "menus/states/MenuStateMachine.h"
#include "menus/states/NoneMenuState.h"
#include "menus/states/ShopMenuState.h"
#include "menus/states/StorageMenuState.h"
#include "menus/states/UpgradeMenuState.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"
#include "support/ModePlayer.h"

using namespace BrindleMark::Menu;
using namespace engine;

namespace {

InvDisplayPanel* MakePanel(const std::string& name) {
    return GameObject::Create(name)->AddComponent<InvDisplayPanel>();
}
// The object's name ends up in the failure text of the close control test, so each button gets its
// own.
InvActionButton* MakeButton(const std::string& name) {
    return GameObject::Create(name)->AddComponent<InvActionButton>();
}

// The five panel menus on one machine, each with its panel and close controls.
class DisplayPanelMenuStateTest : public testsupport::EngineTest {
protected:
    // What one menu should do, and which controls should close it. The pointers are borrowed from
    // the components.
    struct Row {
        Menu menu;
        GameMode mode;
        InvDisplayPanel* panel;
        std::vector<InvActionButton*> closers;
    };
    // Filled as Storage, Crafting, Shop, Chest, Upgrade. The switch test uses index 0 for storage
    // and index 2 for the shop, so a new row belongs at the end.
    std::vector<Row> rows;
    MenuStateMachine* machine = nullptr;
    FishingMenuState* fishing = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        testsupport::MakeModePlayer();
        GameObject* object = GameObject::Create("Menus");
        object->AddComponent<NoneMenuState>();
        auto* storage = object->AddComponent<StorageMenuState>();
        storage->storageDisplayPanel = MakePanel("Storage");
        storage->closeButton = MakeButton("StorageClose");
        rows.push_back(
            {Menu::Storage, GameMode::MenuStorage, storage->storageDisplayPanel.get(), {storage->closeButton.get()}});
        auto* crafting = object->AddComponent<CraftingMenuState>();
        crafting->craftingDisplayPanel = MakePanel("Crafting");
        crafting->closeButton = MakeButton("CraftingClose");
        rows.push_back({Menu::Crafting,
                        GameMode::MenuCrafting,
                        crafting->craftingDisplayPanel.get(),
                        {crafting->closeButton.get()}});
        auto* shop = object->AddComponent<ShopMenuState>();
        shop->shopDisplayPanel = MakePanel("Shop");
        shop->closeButton = MakeButton("ShopClose");
        rows.push_back({Menu::Shop, GameMode::MenuShop, shop->shopDisplayPanel.get(), {shop->closeButton.get()}});
        auto* chest = object->AddComponent<ChestMenuState>();
        chest->chestDisplayPanel = MakePanel("Chest");
        chest->closeButton = MakeButton("ChestClose");
        chest->closeTakeAllButton = MakeButton("ChestTakeAll");
        chest->closeCancelButton = MakeButton("ChestCancel");
        // The only row with several closers: the plain close, take all and cancel buttons must
        // each end the menu.
        rows.push_back({Menu::Chest,
                        GameMode::MenuChest,
                        chest->chestDisplayPanel.get(),
                        {chest->closeButton.get(), chest->closeTakeAllButton.get(), chest->closeCancelButton.get()}});
        auto* upgrade = object->AddComponent<UpgradeMenuState>();
        upgrade->upgradeDispleayPanel = MakePanel("Upgrade");
        upgrade->closeButton = MakeButton("UpgradeClose");
        rows.push_back(
            {Menu::Upgrade, GameMode::MenuUpgrade, upgrade->upgradeDispleayPanel.get(), {upgrade->closeButton.get()}});
        // Fishing gets no row, because it has neither a display panel nor a close button to put in
        // one.
        fishing = object->AddComponent<FishingMenuState>();
        fishing->fishingMenu = GameObject::Create("FishingScreen");
        fishing->fishingMenu->SetActive(false);
        // Panels are closed before the machine is added, so each test starts with nothing on
        // screen.
        for (Row& row : rows) row.panel->Close();
        machine = object->AddComponent<MenuStateMachine>();
    }
};

}  // namespace

TEST_F(DisplayPanelMenuStateTest, EachCloseControlClosesItsMenuAndTheModeSwitchComesBeforeThePanel) {
    // Each round must bring this mode back, or the next round would remember the wrong one.
    testsupport::ChangeGameMode(GameMode::PlayerSitOnChair);
    for (const Row& row : rows) {
        // One full opening and closing for each control: four menus with one button and the chest
        // with three make seven rounds.
        for (InvActionButton* closer : row.closers) {
            const std::string what = std::string(MenuName(row.menu)) + " closed by " + closer->gameObject().name();
            // Declared anew in each round, so a mode left from an earlier round cannot pass for
            // this one.
            GameMode modeWhenShown = GameMode::Default;
            // Reads the mode at the moment the panel opens. Seeing the menu's own mode there means
            // the switch had already happened.
            const auto handle = row.panel->OnOpen.Add([&] { modeWhenShown = testsupport::CurrentGameMode(); });
            machine->HandleInput(row.menu);
            // The callback refers to a variable of this round, while the panel lives on and the
            // chest's panel opens again in the next round. It has to be removed before the round
            // ends.
            row.panel->OnOpen.Remove(handle);
            EXPECT_TRUE(row.panel->IsOpen()) << what;
            EXPECT_EQ(modeWhenShown, row.mode) << what;
            EXPECT_EQ(Time::timeScale(), 0) << what;
            // A refused click would leave the menu open, and the next request for the same menu
            // would then toggle it instead of opening it afresh, so the test stops here.
            ASSERT_TRUE(closer->Click()) << what;
            EXPECT_FALSE(row.panel->IsOpen()) << what;
            EXPECT_EQ(machine->menu(), Menu::None) << what;
            // With no menu open the machine still holds a state, the None one, and not a null
            // pointer.
            EXPECT_EQ(machine->menuState(), machine->noneMenu()) << what;
            EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::PlayerSitOnChair) << what;
            EXPECT_EQ(Time::timeScale(), 1) << what;
        }
    }
}

TEST_F(DisplayPanelMenuStateTest, ASwitchBetweenPanelMenusClosesOneAndOpensTheOther) {
    machine->HandleInput(Menu::Shop);
    // A direct switch, with no request for None in between.
    machine->HandleInput(Menu::Storage);
    EXPECT_FALSE(rows[2].panel->IsOpen());
    EXPECT_TRUE(rows[0].panel->IsOpen());
    EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::MenuStorage);
    rows[2].closers[0]->Click();  // a hidden menu's close control still closes whatever is open
    EXPECT_EQ(machine->menu(), Menu::None);
    EXPECT_FALSE(rows[0].panel->IsOpen());
}

TEST_F(DisplayPanelMenuStateTest, FishingShowsItsScreenKeepsTimeRunningAndHasNoCloseControl) {
    machine->HandleInput(Menu::Fishing);
    EXPECT_TRUE(fishing->fishingMenu->activeSelf());
    EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::Fishing);
    EXPECT_EQ(Time::timeScale(), 1);
    // With no button to click, the way out is a request to the machine.
    machine->HandleInput(Menu::None);
    EXPECT_FALSE(fishing->fishingMenu->activeSelf());
    EXPECT_EQ(testsupport::CurrentGameMode(), GameMode::Default);
}
