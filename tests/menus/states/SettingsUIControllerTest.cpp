/*
 * Checks how a settings controller turns lists of template names into rows under a content object
 * and gathers their controls. The rows are made once, by the first request for the controls or by
 * the first update, whichever comes first. Each test opens the scene itself, and the fixture's
 * pointers are null until then.
 */
#include <gtest/gtest.h>

#include "menus/states/SettingsUIController.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "support/EngineFixture.h"

using namespace engine;
using BrindleMark::Settings::SettingsUIController;

namespace {

class SettingsUIControllerTest : public testsupport::EngineTest {
protected:
    SettingsUIController* controller = nullptr;
    GameObject* content = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // One of the two controls sits on an inactive child, which tells a search that includes
        // inactive objects from one that skips them.
        Content::RegisterTemplate("TwoControls", R"({"name": "TwoControls", "components": [{"type": "Selectable"}],
            "children": [{"name": "Hidden", "active": false, "components": [{"type": "Selectable"}]}]})");
        Content::RegisterTemplate(
            "OneControl",
            R"({"name": "OneControl", "children": [{"name": "C", "components": [{"type": "Selectable"}]}]})");
        // No template is registered under the name Missing. It is logged as an error and passed
        // over, so three names give two rows with three controls.
        Content::RegisterScene("Options",
                               R"({"objects": [{"name": "Settings", "components": [{"type": "SettingsUIController",
            "settingsPrefab": ["TwoControls", "Missing"], "settingsMobilePrefabs": ["OneControl"], "contentParent": "Settings/Content"}],
            "children": [{"name": "Content"}]}]})");
    }
    // Returns once the scene is loaded but before the controller's first update, so a test can
    // still ask for the rows ahead of it.
    void Open() {
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Options")));
        controller = FindObjectOfType<SettingsUIController>();
        content = GameObject::Find("Settings/Content");
    }
};

}  // namespace

TEST_F(SettingsUIControllerTest, RowsAreMadeOnceUnderTheContentWithEveryControlInOrder) {
    LogCapture log;
    Open();
    const auto selectables = controller->GetSelectables();
    ASSERT_EQ(selectables.size(), 3u);
    EXPECT_EQ(selectables[0]->gameObject().name(), "TwoControls(Clone)");
    EXPECT_EQ(selectables[1]->gameObject().name(), "Hidden") << "inactive controls count too";
    EXPECT_EQ(selectables[2]->gameObject().name(), "C") << "the phone rows come after";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing"));
    Tick();  // the first update finds the rows made
    // The counts stay at three controls and two rows, so neither the update nor a second request
    // makes the rows again.
    EXPECT_EQ(controller->GetSelectablesOfSettings().size(), 3u);
    EXPECT_EQ(content->childCount(), 2u);
}

TEST_F(SettingsUIControllerTest, TheFirstUpdateMakesTheRowsWhenNobodyAskedBefore) {
    Open();
    EXPECT_FALSE(controller->initialized());
    Tick();
    EXPECT_TRUE(controller->initialized());
    EXPECT_EQ(content->childCount(), 2u);
    EXPECT_EQ(controller->GetSelectables().size(), 3u);
}
