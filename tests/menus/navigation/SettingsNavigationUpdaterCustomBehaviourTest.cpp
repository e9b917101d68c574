/*
 * Checks the step that chains the shown settings rows between a control above and a control below,
 * and points tab buttons at the first and last shown row. The controller makes its rows from
 * templates named by each test, one active and one inactive, so a list can contain hidden rows.
 * After Execute the tests compare the links, and in most cases also count the NavigationUpdated
 * event, which is raised even when there are no rows.
 */
#include <gtest/gtest.h>

#include "menus/navigation/NavigationUpdater.h"
#include "menus/navigation/SettingsNavigationUpdaterCustomBehaviour.h"
#include "platform/engine/Content.h"
#include "support/EngineFixture.h"

using namespace engine;
using BrindleMark::Navigation::SettingsNavigationUpdaterCustomBehaviour;
using BrindleMark::Settings::SettingsUIController;

namespace {

// The event is given a plain function, so the count lives at file level and SetUp has to reset it
// for each test.
int updates = 0;
void CountUpdate() {
    ++updates;
}

class SettingsNavigationTest : public testsupport::EngineTest {
protected:
    SettingsUIController* controller = nullptr;
    SettingsNavigationUpdaterCustomBehaviour* nav = nullptr;
    ui::Selectable *above = nullptr, *below = nullptr, *tab = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // The phone row is authored inactive, and that is what makes the step treat it as hidden.
        Content::RegisterTemplate("Row", R"({"name": "Row", "components": [{"type": "Selectable"}]})");
        Content::RegisterTemplate("PhoneRow",
                                  R"({"name": "PhoneRow", "active": false, "components": [{"type": "Selectable"}]})");
        controller = GameObject::Create("Settings")->AddComponent<SettingsUIController>();
        nav = GameObject::Create("Menu")->AddComponent<SettingsNavigationUpdaterCustomBehaviour>();
        nav->SetSettingsUIController(controller);
        above = GameObject::Create("Above")->AddComponent<ui::Selectable>();
        below = GameObject::Create("Below")->AddComponent<ui::Selectable>();
        tab = GameObject::Create("Tab")->AddComponent<ui::Selectable>();
        nav->upReferenceForFirstSelectableInSettings = above;
        nav->downReferenceForLastSelectableInSettings = below;
        nav->allSelectablesToMakeUpAndDownRefsToSettings = {tab};
        updates = 0;
        nav->NavigationUpdated.Subscribe(&CountUpdate);
    }
    void TearDown() override {
        // Done while the step still exists, as the engine teardown that follows may destroy it.
        // The same function pointer that was subscribed identifies the subscription.
        nav->NavigationUpdated.Unsubscribe(&CountUpdate);
        EngineTest::TearDown();
    }
};

}  // namespace

TEST_F(SettingsNavigationTest, TheShownRowsFormAChainBetweenTheReferences) {
    controller->settingsPrefab = {"Row", "Row", "Row"};
    controller->settingsMobilePrefabs = {"PhoneRow"};
    // Asking for the rows before Execute makes it possible to prepare their links; the step then
    // works on these same rows. Ordinary rows come first and phone rows after them, so index 3 is
    // the hidden one.
    const auto rows = controller->GetSelectables();
    ASSERT_EQ(rows.size(), 4u);
    ui::Selectable* hiddenUp = GameObject::Create("Elsewhere")->AddComponent<ui::Selectable>();
    // A link of its own for the hidden row, so that being skipped can be told from being cleared.
    rows[3]->navigation().selectOnUp = hiddenUp;
    nav->Execute();

    EXPECT_EQ(rows[0]->navigation().selectOnUp.get(), above);
    EXPECT_EQ(rows[0]->navigation().selectOnDown.get(), rows[1]);
    EXPECT_EQ(rows[1]->navigation().selectOnUp.get(), rows[0]);
    EXPECT_EQ(rows[1]->navigation().selectOnDown.get(), rows[2]);
    EXPECT_EQ(rows[2]->navigation().selectOnUp.get(), rows[1]);
    EXPECT_EQ(rows[2]->navigation().selectOnDown.get(), below) << "the last shown row leads out";
    EXPECT_EQ(rows[3]->navigation().selectOnUp.get(), hiddenUp) << "hidden rows keep their links";
    EXPECT_EQ(tab->navigation().selectOnUp.get(), rows[2]);
    EXPECT_EQ(tab->navigation().selectOnDown.get(), rows[0]);
    EXPECT_EQ(updates, 1);
}

// Both template lists stay empty here, so there is no first or last row for the tab button to lead
// to, and it keeps its empty link.
TEST_F(SettingsNavigationTest, NoRowsChangeNothingButTheUpdateIsStillTold) {
    nav->Execute();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(tab->navigation().selectOnUp.get(), nullptr);
}

// The one row is first and last at once, so it takes its up link from one reference and its down
// link from the other, with no neighbour in between.
TEST_F(SettingsNavigationTest, ASingleRowLeadsToBothReferences) {
    controller->settingsPrefab = {"Row"};
    nav->Execute();
    const auto rows = controller->GetSelectables();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->navigation().selectOnUp.get(), above);
    EXPECT_EQ(rows[0]->navigation().selectOnDown.get(), below);
    EXPECT_EQ(updates, 1);
}

TEST_F(SettingsNavigationTest, WithoutItsOwnListTheTabButtonsOfTheMainMenuPointIntoTheRows) {
    auto* updater = nav->gameObject().AddComponent<BrindleMark::Navigation::NavigationUpdater>();
    ui::Selectable* otherTab = GameObject::Create("OtherTab")->AddComponent<ui::Selectable>();
    otherTab->navigation().mode = ui::Navigation::Mode::Explicit;
    otherTab->navigation().wrapAround = true;
    updater->SetMainMenuAllButtons({tab, otherTab});
    // SetUp put a tab button into the step's own list. Emptying it makes the step use the buttons
    // of the updater on the same object.
    nav->allSelectablesToMakeUpAndDownRefsToSettings.clear();
    controller->settingsPrefab = {"Row", "Row"};
    controller->settingsMobilePrefabs = {"PhoneRow"};
    nav->Execute();
    const auto rows = controller->GetSelectables();
    ASSERT_EQ(rows.size(), 3u);
    for (ui::Selectable* button : {tab, otherTab}) {
        // Of three rows, index 2 is inactive, so the last shown row is index 1. Taking the end of
        // the full list would lead the selection to a hidden control.
        EXPECT_EQ(button->navigation().selectOnUp.get(), rows[1]) << "the last shown row, not the phone row";
        EXPECT_EQ(button->navigation().selectOnDown.get(), rows[0]);
    }
    // Only this button was given a mode and wrap-around, to show that repointing changes its links
    // and nothing else.
    EXPECT_EQ(otherTab->navigation().mode, ui::Navigation::Mode::Explicit);
    EXPECT_TRUE(otherTab->navigation().wrapAround);
}
