/*
 * Checks that tab requests sent through the global event handler turn the main menu's pages. SetUp
 * loads a scene whose menu object carries both the menu and the tab input, with three tabs of
 * which the middle one names no panel. The tests raise next and previous requests and read the
 * current tab, so the input component is exercised through its subscriptions and not by direct
 * calls.
 */
#include <gtest/gtest.h>

#include "core/events/EventHandler.h"
#include "menus/ui/MainMenuInput.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvDisplayPanel.h"
#include "platform/inventory/InvMainMenu.h"
#include "support/EngineFixture.h"

using namespace engine;
using BrindleMark::UI::MainMenuInput;

namespace {

// The main menu with three tabs, the middle one without its panel, and the tab input.
class MainMenuInputTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::RegisterScene("Menus", R"({"objects": [
            {"name": "Main Menu", "components": [{"type": "InvMainMenu", "tabs": [
                {"button": "Main Menu/QuestsTab", "panel": "Main Menu/Quests"},
                {"button": "Main Menu/SkillsTab"},
                {"button": "Main Menu/OptionsTab", "panel": "Main Menu/Options"}]}, {"type": "MainMenuInput"}],
             "children": [
                {"name": "QuestsTab", "components": [{"type": "Button"}]},
                {"name": "SkillsTab", "components": [{"type": "Button"}]},
                {"name": "OptionsTab", "components": [{"type": "Button"}]},
                {"name": "Quests", "active": false, "components": [{"type": "InvDisplayPanel", "isMenuPanel": false}]},
                {"name": "Options", "active": false, "components": [{"type": "InvDisplayPanel", "isMenuPanel": false}]}]}]})");
        // Stops the test here if the scene fails to load, before the lookups below dereference its
        // objects.
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Menus")));
        object = GameObject::Find("Main Menu");
        menu = object->GetComponent<InvMainMenu>();
        input = object->GetComponent<MainMenuInput>();
        quests = object->FindChild("Quests")->GetComponent<InvDisplayPanel>();
        options = object->FindChild("Options")->GetComponent<InvDisplayPanel>();
    }
    GameObject* object = nullptr;
    InvMainMenu* menu = nullptr;
    MainMenuInput* input = nullptr;
    InvDisplayPanel *quests = nullptr, *options = nullptr;
};

TEST_F(MainMenuInputTest, TabRequestsTurnThePagesBothWaysAroundWhileTheMenuIsEnabled) {
    EXPECT_TRUE(input->Initialized());
    // The scene data does not set this reference; the component found the menu on its own object.
    EXPECT_EQ(input->mainMenu.get(), menu);
    // With tabs 0 to 2 and no panel on tab 1, three next requests go from none to 0, then to 2,
    // then wrap to 0. The previous request wraps from 0 back to 2.
    EventHandler::CallMenuNextTabRequested();
    EXPECT_EQ(menu->CurrentTab(), quests) << "from no tab, the first";
    EventHandler::CallMenuNextTabRequested();
    EXPECT_EQ(menu->CurrentTab(), options) << "the tab without a panel is passed over";
    EventHandler::CallMenuNextTabRequested();
    EXPECT_EQ(menu->CurrentTab(), quests) << "and round again";
    EventHandler::CallMenuPreviousTabRequested();
    EXPECT_EQ(menu->CurrentTab(), options);
    // Turning the page must also close the panel that is left behind.
    EXPECT_FALSE(quests->IsOpen());

    object->SetActive(false);
    EventHandler::CallMenuNextTabRequested();
    // Enabled again before the check: the request sent while it was hidden must be neither acted
    // on nor replayed, so the tab is still the options one.
    object->SetActive(true);
    EXPECT_EQ(menu->CurrentTab(), options) << "a hidden menu hears nothing";
    EventHandler::CallMenuNextTabRequested();
    EXPECT_EQ(menu->CurrentTab(), quests) << "and is heard once shown again";
}

}  // namespace
