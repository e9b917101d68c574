/*
 * Follows one screen with an open hotbar and a closed main menu through opening and closing by the
 * panel manager. The panels come from a JSON template, so their starting state is the authored
 * one.
 */
#include <gtest/gtest.h>

#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/inventory/InvDisplayPanel.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/inventory/InvPanelManager.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class InvDisplayPanelTest : public testsupport::EngineTest {
protected:
    // The bus is static and outlives the fixture. Clearing it after the base teardown also removes
    // whatever was registered during that teardown.
    void TearDown() override {
        EngineTest::TearDown();
        InvEventBus::Clear();
    }
};

}  // namespace

TEST_F(InvDisplayPanelTest, APanelAuthoredClosedOpensOnItsFirstRequestThoughItWakesOnlyThen) {
    // Main Menu starts inactive, so its panel has not woken when the manager is first asked to
    // toggle it. Waking must not close it again in the middle of that request.
    Content::RegisterTemplate("TestScreens", R"({"name": "Screens", "components": [{"type": "InvPanelManager"}],
      "children": [
        {"name": "Hotbar", "components": [{"type": "InvDisplayPanel", "isMenuPanel": false, "startOpen": true}]},
        {"name": "Main Menu", "active": false, "components": [{"type": "InvDisplayPanel"}]}]})");
    GameObject* screens = Instantiate("TestScreens");
    Tick();
    auto* manager = screens->GetComponent<InvPanelManager>();
    auto* hotbar = screens->FindChild("Hotbar")->GetComponent<InvDisplayPanel>();
    auto* mainMenu = screens->FindChild("Main Menu")->GetComponent<InvDisplayPanel>();
    EXPECT_TRUE(hotbar->IsOpen());
    EXPECT_FALSE(mainMenu->IsOpen());

    ASSERT_TRUE(manager->TogglePanel(InvDisplayPanel::kMainMenuName));
    EXPECT_TRUE(mainMenu->IsOpen()) << "waking on the way open keeps it open";
    EXPECT_TRUE(mainMenu->gameObject().activeSelf());
    EXPECT_EQ(manager->SelectedMenuPanel(), mainMenu);

    // The hotbar is authored with isMenuPanel false, so closing all menus leaves it open.
    manager->CloseAllMenus();
    EXPECT_FALSE(mainMenu->IsOpen());
    EXPECT_FALSE(mainMenu->gameObject().activeSelf());
    EXPECT_TRUE(hotbar->IsOpen());
}
