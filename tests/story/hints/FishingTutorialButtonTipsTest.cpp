/*
 * Checks that the button pictures follow the last used input device and fade in after a swap. A
 * test reports a controller type to the input mapper, lets one frame pass and reads which parent
 * is active and how opaque its picture is. The mapper is shared by the whole process, so it is
 * reset before the scene loads and again on the way out.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/InputMapper.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "story/hints/FishingTutorialButtonTips.h"
#include "support/EngineFixture.h"

using BrindleMark::Hints::FishingTutorialButtonTips;
using engine::ControllerType;
using engine::GameObject;

namespace {

// The keyboard pictures (a picture and its label) and the gamepad picture, fading in by a
// quarter a frame.
class FishingTutorialButtonTipsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::InputMapper::Get().Reset();
        // Both parents start active, so hiding the gamepad picture is left to the component. The
        // keyboard picture has three different colour values, which would show a fade that touched
        // more than alpha.
        engine::Content::RegisterScene("Pond", R"({"objects": [
        {"name": "Tips", "components": [{"type": "FishingTutorialButtonTips", "keyboardParentOfSprites": "Tips/Keyboard",
            "joystickParentOfSprites": "Tips/Joystick", "fadeInSpeed": 0.25}],
         "children": [
            {"name": "Keyboard", "components": [{"type": "Image", "color": [0.5, 0.6, 0.7, 1]}],
             "children": [{"name": "Label", "components": [{"type": "TextLabel"}]}]},
            {"name": "Joystick", "components": [{"type": "Image"}]}]}]})");
        ASSERT_TRUE(TickUntilDone(engine::SceneManager::LoadSceneAsync("Pond")));
        GameObject* root = GameObject::Find("Tips");
        tips = root->GetComponent<FishingTutorialButtonTips>();
        keyboard = root->FindChild("Keyboard");
        joystick = root->FindChild("Joystick");
        keyLabel = keyboard->FindChild("Label")->GetComponent<engine::ui::TextLabel>();
    }
    void TearDown() override {
        engine::InputMapper::Get().Reset();
        EngineTest::TearDown();
    }
    // The single frame is part of the result: the swap and the first fade step both happen in it,
    // so alpha reads 0.25 right afterwards.
    static void Use(ControllerType type) {
        engine::InputMapper::Get().SetLastActiveController(type);
        Tick();
    }
    float KeyboardAlpha() const { return keyboard->GetComponent<engine::ui::Image>()->color().a; }
    float JoystickAlpha() const { return joystick->GetComponent<engine::ui::Image>()->color().a; }

    FishingTutorialButtonTips* tips = nullptr;
    GameObject* keyboard = nullptr;
    GameObject* joystick = nullptr;
    engine::ui::TextLabel* keyLabel = nullptr;
};

}  // namespace

TEST_F(FishingTutorialButtonTipsTest, TheMouseKeepsTheKeyboardPicturesAndAGamepadSwapsThemFadingFromTransparent) {
    // Four steps of 0.25 reach 1; the two spare frames show that alpha stays there.
    Tick(6);
    EXPECT_TRUE(keyboard->activeSelf());
    EXPECT_FALSE(joystick->activeSelf());
    EXPECT_FLOAT_EQ(KeyboardAlpha(), 1.f);
    EXPECT_FLOAT_EQ(keyLabel->color().a, 1.f);
    EXPECT_FLOAT_EQ(keyboard->GetComponent<engine::ui::Image>()->color().r, 0.5f) << "only the alpha changes";

    // Mouse and keyboard share their pictures. A restarted fade would read 0.25 here instead of 1.
    Use(ControllerType::Mouse);
    EXPECT_TRUE(keyboard->activeSelf());
    EXPECT_FLOAT_EQ(KeyboardAlpha(), 1.f) << "no new fade";

    Use(ControllerType::Joystick);
    EXPECT_FALSE(keyboard->activeSelf());
    EXPECT_TRUE(joystick->activeSelf());
    EXPECT_FLOAT_EQ(JoystickAlpha(), 0.25f) << "from 0, one step in the frame of the swap";
    Tick();
    EXPECT_FLOAT_EQ(JoystickAlpha(), 0.5f) << "a step a frame";
    // From 0.5 two steps are enough, and the other two check that alpha does not pass 1.
    Tick(4);
    EXPECT_FLOAT_EQ(JoystickAlpha(), 1.f);

    // The keyboard picture was at 1 when it was hidden, so 0.25 proves that a swap starts again
    // from 0.
    Use(ControllerType::Keyboard);
    EXPECT_TRUE(keyboard->activeSelf());
    EXPECT_FLOAT_EQ(KeyboardAlpha(), 0.25f);
}

TEST_F(FishingTutorialButtonTipsTest, TheTouchControlsShowNoPicturesAndKeepTheLastKind) {
    // The gamepad comes first so that a kind is there to be kept: the touch controls hide both
    // parents yet leave lastControllerType at Joystick.
    Use(ControllerType::Joystick);
    Use(ControllerType::Custom);
    EXPECT_FALSE(keyboard->activeSelf());
    EXPECT_FALSE(joystick->activeSelf());
    EXPECT_EQ(tips->lastControllerType, ControllerType::Joystick);
    Tick(3);
    EXPECT_FALSE(joystick->activeSelf()) << "every frame's refresh keeps both hidden";
    Use(ControllerType::Keyboard);
    EXPECT_TRUE(keyboard->activeSelf());
}
