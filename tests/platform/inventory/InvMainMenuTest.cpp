/*
 * Checks how a tab menu switches between sub panels, both when OpenTab is called directly and when
 * a tab's button is clicked. Opening a tab closes the previous panel, becomes the current tab and
 * asks a component on the menu's object to rebuild the navigation links. The scene tests build the
 * menu from JSON, where each tab names its button and its panel by path.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/IUINavigationUpdater.h"
#include "platform/inventory/InvMainMenu.h"
#include "platform/ui/Button.h"
#include "platform/ui/Selectable.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Records each rebuild request instead of changing any links. Nothing hands it to the menu, which
// has to find it through the interface on its own object.
class Links : public Component, public BrindleMark::Navigation::IUINavigationUpdater {
public:
    void UpdateUINavigation(ui::Selectable* by) override { askedBy.push_back(by); }
    std::vector<ui::Selectable*> askedBy;
};

class InvMainMenuTest : public testsupport::EngineTest {};

TEST_F(InvMainMenuTest, ATabOpensItsSubPanelClosesTheLastAndRebuildsTheLinksForItsButton) {
    GameObject* object = GameObject::Create("Main Menu");
    auto* menu = object->AddComponent<InvMainMenu>();
    auto* links = object->AddComponent<Links>();
    auto* stats = GameObject::Create("Stats")->AddComponent<InvDisplayPanel>();
    auto* skills = GameObject::Create("Skills")->AddComponent<InvDisplayPanel>();
    auto* skillsTab = GameObject::Create("SkillsTab")->AddComponent<ui::Selectable>();
    // No button is passed, so the request is recorded with a null selectable, the first entry
    // expected below.
    menu->OpenTab(*stats);
    menu->OpenTab(*skills, skillsTab);
    EXPECT_FALSE(stats->IsOpen());
    EXPECT_TRUE(skills->IsOpen());
    EXPECT_EQ(menu->CurrentTab(), skills);
    EXPECT_EQ(links->askedBy, (std::vector<ui::Selectable*>{nullptr, skillsTab}));
}

TEST_F(InvMainMenuTest, PressingATabsButtonOpensItsPanelWhileTheMenuIsShown) {
    // A path starts at the root object and names the child, so Main Menu/QuestsTab is the first
    // child here. Both panels start inactive, so one that is open later was opened by its tab.
    Content::RegisterScene("Menus", R"({"objects": [
        {"name": "Main Menu", "components": [{"type": "InvMainMenu", "tabs": [
            {"button": "Main Menu/QuestsTab", "panel": "Main Menu/Quests"},
            {"button": "Main Menu/OptionsTab", "panel": "Main Menu/Options"}]}],
         "children": [
            {"name": "QuestsTab", "components": [{"type": "Button"}]},
            {"name": "OptionsTab", "components": [{"type": "Button"}]},
            {"name": "Quests", "active": false, "components": [{"type": "InvDisplayPanel", "isMenuPanel": false}]},
            {"name": "Options", "active": false, "components": [{"type": "InvDisplayPanel", "isMenuPanel": false}]}]}]})");
    // Loading runs over several ticks, and the objects can only be looked up once it is done.
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Menus")));
    GameObject* object = GameObject::Find("Main Menu");
    ASSERT_NE(object, nullptr);
    // Added after the scene has loaded, so a menu that looked for its updater only while loading
    // would miss it.
    auto* links = object->AddComponent<Links>();
    auto* menu = object->GetComponent<InvMainMenu>();
    auto* quests = object->FindChild("Quests")->GetComponent<InvDisplayPanel>();
    auto* options = object->FindChild("Options")->GetComponent<InvDisplayPanel>();
    auto* questsTab = object->FindChild("QuestsTab")->GetComponent<ui::Button>();
    auto* optionsTab = object->FindChild("OptionsTab")->GetComponent<ui::Button>();
    ASSERT_EQ(menu->Tabs().size(), 2u);

    EXPECT_TRUE(questsTab->Click());
    EXPECT_TRUE(quests->IsOpen());
    EXPECT_TRUE(optionsTab->Click());
    EXPECT_FALSE(quests->IsOpen());
    EXPECT_TRUE(options->IsOpen());
    EXPECT_EQ(links->askedBy, (std::vector<ui::Selectable*>{questsTab, optionsTab}));

    // Hiding and showing the menu must not add a second hook to a button. With two hooks the next
    // click would ask twice and give 4 requests instead of 3.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(questsTab->Click());
    EXPECT_EQ(links->askedBy.size(), 3u) << "showing the menu again hooks each tab once";
}

TEST_F(InvMainMenuTest, ATabWithoutItsPanelIsLoggedAndItsButtonDoesNothing) {
    // The message appears while the scene comes up, so capturing starts before the load.
    LogCapture log;
    Content::RegisterScene("Menus", R"({"objects": [
        {"name": "Main Menu", "components": [{"type": "InvMainMenu", "tabs": [{"button": "Main Menu/QuestsTab"}]}],
         "children": [{"name": "QuestsTab", "components": [{"type": "Button"}]}]}]})");
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Menus")));
    EXPECT_TRUE(log.Contains("InvMainMenu on Main Menu: tab 0 lacks its button or its panel"));
    auto* menu = GameObject::Find("Main Menu")->GetComponent<InvMainMenu>();
    // The click itself still succeeds, because the button works; the incomplete tab just leaves
    // the menu without a current tab.
    EXPECT_TRUE(GameObject::Find("Main Menu/QuestsTab")->GetComponent<ui::Button>()->Click());
    EXPECT_EQ(menu->CurrentTab(), nullptr);
}

}  // namespace
