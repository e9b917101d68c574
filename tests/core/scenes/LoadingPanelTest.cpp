/*
 * Runs the loading panel over two tiny scenes and watches its bar and camera frame by frame. The
 * panel's routine first unloads the old scene, then turns its camera on and loads the new one. The
 * fixture loads the old scene and the panel beforehand, so a test only starts the routine and
 * ticks.
 */
#include <gtest/gtest.h>

#include "core/scenes/LoadingPanel.h"
#include "platform/engine/Log.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class LoadingPanelTest : public testsupport::EngineTest {
protected:
    LoadingPanel* panel = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        Content::RegisterScene("Loading", R"({"objects": [{"name": "Panel",
            "components": [{"type": "LoadingPanel", "loadingMainCamera": "Panel/Camera", "loadingBar": "Panel/Bar"}],
            "children": [{"name": "Camera"}, {"name": "Bar", "components": [{"type": "Image", "fillAmount": 0}]}]}]})");
        Content::RegisterScene("From", R"({"objects": [{"name": "Old"}]})");
        Content::RegisterScene("To", R"({"objects": [{"name": "New"}]})");
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("From")));
        ASSERT_TRUE(TickUntilDone(SceneManager::LoadSceneAsync("Loading")));
        panel = GameObject::Find("Panel")->GetComponent<LoadingPanel>();
    }
};

}  // namespace

TEST_F(LoadingPanelTest, TheBarShowsTheUnloadAsItsFirstFifthAndTheLoadAsTheRest) {
    panel->LoadScene("From", "To");
    float last = 0;
    bool loadPhase = false, sawUnloadPhase = false;
    // The limit of 30 frames makes a stuck load fail the checks below instead of looping on.
    for (int i = 0; i < 30 && !SceneManager::IsLoaded("To"); ++i) {
        const float bar = panel->loadingBar()->fillAmount();
        EXPECT_GE(bar, last) << "the bar never goes back";
        last = bar;
        // The camera shows from the end of the unload to the end of the load.
        if (panel->loadingMainCamera()->activeSelf()) loadPhase = true;
        // A bar at exactly 0.2 is valid in both phases, because the load starts where the unload
        // ends.
        if (!loadPhase) {
            sawUnloadPhase = true;
            EXPECT_LE(bar, 0.2f);
        } else {
            EXPECT_FALSE(SceneManager::IsLoaded("From"));
            EXPECT_GE(bar, 0.2f);
            EXPECT_LT(bar, 1.0f);
        }
        Tick();
    }
    // The loop stops as soon as the scene counts as loaded; one more frame lets the routine fill
    // the bar and turn the camera off.
    Tick();
    EXPECT_TRUE(sawUnloadPhase);
    EXPECT_TRUE(loadPhase);
    EXPECT_TRUE(SceneManager::IsLoaded("To"));
    EXPECT_FALSE(SceneManager::IsLoaded("From"));
    EXPECT_FLOAT_EQ(panel->loadingBar()->fillAmount(), 1);
    EXPECT_FALSE(panel->loadingMainCamera()->activeSelf());
}

TEST_F(LoadingPanelTest, ASceneThatCannotBeLoadedIsLoggedAndTheRoutineEnds) {
    LogCapture log;
    // Only the target is unknown, so the unload still goes through and the bar may not pass the
    // unload's fifth.
    panel->LoadScene("From", "Nowhere");
    Tick(10);
    EXPECT_FALSE(SceneManager::IsLoaded("From"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not load Nowhere"));
    EXPECT_LE(panel->loadingBar()->fillAmount(), 0.2f);
}
