/*
 * Checks the save icon: raising SavingEnded on the manager shows it, and ticking the engine then
 * fades and hides it. The fixture loads a small scene in which SaveLoadUI refers to the icon by
 * name.
 */
#include <gtest/gtest.h>

#include "core/save/SaveLoadManager.h"
#include "core/save/SaveLoadUI.h"
#include "platform/ui/Image.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class SaveLoadUITest : public testsupport::EngineTest {
protected:
    SaveLoadManager* manager = nullptr;
    GameObject* icon = nullptr;
    ui::Image* image = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        // The icon starts inactive with alpha 0.8 instead of 1, so a reset to full opacity would
        // be noticed.
        Content::RegisterScene("Saving", R"({"objects": [
            {"name": "SaveLoadManager", "components": [{"type": "SaveLoadManager"}, {"type": "SaveLoadUI", "saveLoadIconGO": "Icon"}]},
            {"name": "Icon", "active": false, "components": [{"type": "Image", "color": [1, 1, 1, 0.8]}]}
        ]})");
        TickUntilDone(SceneManager::LoadSceneAsync("Saving"));
        manager = SaveLoadManager::Instance();
        for (GameObject* root : SceneManager::GetSceneByName("Saving").GetRootGameObjects())
            if (root->name() == "Icon") icon = root;
        image = icon->GetComponent<ui::Image>();
    }
};

}  // namespace

TEST_F(SaveLoadUITest, ShowsFullyForHalfASecondThenFadesOverASecondOfRealTime) {
    ASSERT_NE(image, nullptr);
    manager->SavingEnded.Raise(false);
    EXPECT_TRUE(icon->activeSelf());
    Time::SetTimeScale(0);  // a paused game still fades the icon
    Tick(20, 0.02);         // 0.4 s
    EXPECT_FLOAT_EQ(image->color().a, 0.8f);
    // 1 - 0.4 gives the expected 0.6; scaling the icon's own 0.8 would give 0.48, outside the
    // tolerance.
    Tick(25, 0.02);  // 0.9 s: 0.4 s into the fade
    EXPECT_NEAR(image->color().a, 0.6f, 0.03f);
    // 1.7 s in all, past the 1.5 s of showing and fading.
    Tick(40, 0.02);
    EXPECT_FALSE(icon->activeSelf());
}

TEST_F(SaveLoadUITest, ABackupSaveShowsNothingAndASecondSaveRestartsTheFade) {
    manager->SavingEnded.Raise(true);
    EXPECT_FALSE(icon->activeSelf());
    manager->SavingEnded.Raise(false);
    Tick(50, 0.02);  // 1 s
    EXPECT_LT(image->color().a, 0.8f);
    manager->SavingEnded.Raise(false);
    Tick(1, 0.02);
    EXPECT_FLOAT_EQ(image->color().a, 0.8f) << "shown fully again";
    // 1.22 s after the second save, but 2.22 s after the first.
    Tick(60, 0.02);
    EXPECT_TRUE(icon->activeSelf()) << "the first fade would have ended by now";
}
