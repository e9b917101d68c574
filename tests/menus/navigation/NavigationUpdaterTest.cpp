/*
 * Checks how NavigationUpdater reacts to a pressed tab button: it selects the button, looks up the
 * record that names it, applies that record's link entries and then runs the record's custom step.
 * Test steps write to a shared log, which shows which step ran and whether the entries had been
 * applied by then. Two tests build records in code; the third loads them from scene content and
 * also covers a destroyed tab button and the clock panel's place on phones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/navigation/NavigationUpdater.h"
#include "menus/navigation/NavigationUpdaterCustomBehaviour.h"
#include "platform/engine/Application.h"
#include "platform/engine/Content.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;
using BrindleMark::Navigation::NavigationEntry;
using BrindleMark::Navigation::NavigationInfo;
using BrindleMark::Navigation::NavigationUpdater;
using BrindleMark::Navigation::NavigationUpdaterCustomBehaviour;

namespace {

// Lives outside the fixture because the step components write to it without knowing the test.
// SetUp empties it, or a test would see entries logged by an earlier one.
std::vector<std::string> steps;

// Records when it runs, and what the links looked like then.
class RecordingStep : public NavigationUpdaterCustomBehaviour {
public:
    void Execute() override {
        // The suffix appears only if the watched control already has an up link when the step
        // runs, which is how the order of entries and step becomes visible. Without a watched
        // control the bare object name is logged.
        steps.push_back(gameObject().name() + (watched && watched->navigation().selectOnUp ? " after entries" : ""));
    }
    Ref<ui::Selectable> watched;
};
class OtherStep : public NavigationUpdaterCustomBehaviour {
public:
    void Execute() override { steps.push_back("other"); }
};
// Registration lets scene content create these components by type name, as the JSON below does.
HOLLOWMERE_REGISTER_COMPONENT(RecordingStep)
HOLLOWMERE_REGISTER_COMPONENT(OtherStep)

class NavigationUpdaterTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        steps.clear();
        updater = GameObject::Create("Main Menu")->AddComponent<NavigationUpdater>();
        for (const char* name : {"Tab", "OtherTab", "A", "B", "C"})
            controls.push_back(GameObject::Create(name)->AddComponent<ui::Selectable>());
    }
    void TearDown() override {
        // The platform flag is global and outlives the engine fixture. One test turns it on, so it
        // is put back here, where it is also reached after a failed assertion.
        Application::SetMobilePlatform(false);
        EngineTest::TearDown();
    }
    ui::Selectable* Control(size_t i) const { return controls[i]; }

    NavigationUpdater* updater = nullptr;
    std::vector<ui::Selectable*> controls;
};

TEST_F(NavigationUpdaterTest, ATabsRecordAppliesItsEntriesInOrderThenItsStep) {
    ui::Selectable *tab = Control(0), *a = Control(2), *b = Control(3), *c = Control(4);
    // The control starts with a mode, wrap-around and two links, so the test can tell apart a link
    // that is replaced, one that is cleared and one without an update flag.
    a->navigation().mode = ui::Navigation::Mode::Explicit;
    a->navigation().wrapAround = true;
    a->navigation().selectOnLeft = c;
    a->navigation().selectOnDown = c;
    auto* step = updater->gameObject().AddComponent<RecordingStep>();
    step->watched = a;

    NavigationInfo record;
    record.updateInitializedByThisSelectable = tab;
    record.navigationUpdaterCustomBehaviour = step;
    NavigationEntry first;
    first.selectable = a;
    first.updateUp = true;
    first.up = b;
    first.updateDown = true;  // with no target: the link is cleared
    NavigationEntry second;
    // The same control again with a different target: up is first set to b, then to the tab, so
    // the final value reveals the order in which entries are applied.
    second.selectable = a;
    second.updateUp = true;
    second.up = tab;
    record.SetNavigationEntries({first, second});
    updater->GetNavigationInfos().push_back(record);

    updater->UpdateUINavigation(tab);
    EXPECT_EQ(ui::EventSystem::current().currentSelectedGameObject(), &tab->gameObject());
    EXPECT_EQ(a->navigation().selectOnUp.get(), tab) << "the later entry wins";
    EXPECT_EQ(a->navigation().selectOnDown.get(), nullptr);
    EXPECT_EQ(a->navigation().selectOnLeft.get(), c) << "links without a flag stay";
    EXPECT_EQ(a->navigation().mode, ui::Navigation::Mode::Explicit);
    EXPECT_TRUE(a->navigation().wrapAround);
    // One log line proves that the step ran once, and its suffix that the up link was already in
    // place.
    EXPECT_EQ(steps, (std::vector<std::string>{"Main Menu after entries"}));
}

TEST_F(NavigationUpdaterTest, AButtonWithoutARecordIsSelectedAndChangesNoLink) {
    NavigationInfo record;
    // The record belongs to control 0 while the call below passes control 1, so its entry must not
    // be applied.
    record.updateInitializedByThisSelectable = Control(0);
    NavigationEntry entry;
    entry.selectable = Control(2);
    entry.updateUp = true;
    entry.up = Control(3);
    record.SetNavigationEntries({entry});
    updater->GetNavigationInfos().push_back(record);

    updater->UpdateUINavigation(Control(1));
    EXPECT_EQ(ui::EventSystem::current().currentSelectedGameObject(), &Control(1)->gameObject());
    EXPECT_EQ(Control(2)->navigation().selectOnUp.get(), nullptr);
    // A null control must not match a record either; the entry's link is still unset afterwards.
    updater->UpdateUINavigation(nullptr);
    EXPECT_EQ(Control(2)->navigation().selectOnUp.get(), nullptr) << "no control, no record";
}

TEST_F(NavigationUpdaterTest, ContentNamesTheRecordsAndPicksOneOfSeveralStepsByType) {
    // The Tick lets the destruction finish before the scene loads. Otherwise the type and path
    // lookups further down could find the fixture's menu instead of the loaded one.
    Destroy(&updater->gameObject());  // the scene brings its own main menu
    Tick();
    Content::RegisterScene("Menu", R"({"objects": [
        {"name": "Main Menu", "components": [
            {"type": "RecordingStep"}, {"type": "OtherStep"},
            {"type": "NavigationUpdater", "timeDateUIinfo": "Main Menu/Clock",
             "mainMenuAllButtons": ["Main Menu/Tab", "Main Menu/Gone"],
             "navigationInfo": [
                {"updateInitializedByThisSelectable": "Main Menu/Tab",
                 "navigationUpdaterCustomBehaviour": {"object": "Main Menu", "type": "OtherStep"},
                 "navigationEntries": [{"selectable": "Main Menu/A", "updateRight": true, "right": "Main Menu/Tab"}]}]}],
         "children": [
            {"name": "Tab", "components": [{"type": "Selectable"}]},
            {"name": "Gone", "components": [{"type": "Selectable"}]},
            {"name": "A", "components": [{"type": "Selectable", "navigation": {"mode": "Explicit", "wrapAround": true}}]},
            {"name": "Clock", "components": [{"type": "RectTransform", "anchoredPosition": [5, 5]}]}]}]})");
    // Set before loading, so that the loaded updater finds itself on a phone from the start.
    Application::SetMobilePlatform(true);
    ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Menu")));
    // Content lists two tab buttons. This one goes after the load, so the updater holds a
    // reference to a dead control and must leave it out of the list it returns: one button
    // remains.
    Destroy(GameObject::Find("Main Menu/Gone"));
    Tick();
    auto* loaded = FindObjectOfType<NavigationUpdater>();
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->MainMenuAllButtons().size(), 1u) << "a destroyed tab button is not offered";
    auto* tab = GameObject::Find("Main Menu/Tab")->GetComponent<ui::Selectable>();
    auto* a = GameObject::Find("Main Menu/A")->GetComponent<ui::Selectable>();

    loaded->UpdateUINavigation(tab);
    // Both steps sit on the same object and RecordingStep comes first, so taking the first step
    // found would have logged the object's name. The record's type picks the second.
    EXPECT_EQ(steps, (std::vector<std::string>{"other"}));
    EXPECT_EQ(a->navigation().selectOnRight.get(), tab);
    EXPECT_TRUE(a->navigation().wrapAround);
    const Vector2 clock = GameObject::Find("Main Menu/Clock")->GetComponent<ui::RectTransform>()->anchoredPosition();
    // Content places the panel at (5, 5), so these coordinates show that the updater moved it.
    EXPECT_FLOAT_EQ(clock.x, -60) << "phones move the clock panel";
    EXPECT_FLOAT_EQ(clock.y, -30);
}

}  // namespace
