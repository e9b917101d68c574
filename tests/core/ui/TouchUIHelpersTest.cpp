#include <gtest/gtest.h>

#include "core/ui/JoystickUIHelpers.h"
#include "core/ui/SchedulerFixture.h"
#include "core/ui/TouchUIHelpers.h"

using namespace engine;

namespace {

constexpr int kTouchPeriod = TouchUIHelpers::kFrequency + TouchUIHelpers::kPhase;
constexpr int kJoystickPeriod = JoystickUIHelpers::kFrequency + JoystickUIHelpers::kPhase;

class TouchUIHelpersTest : public testsupport::SchedulerTest {
protected:
    void Load(bool mobile) {
        Application::SetMobilePlatform(mobile);
        LoadWith(
            R"({"name": "Hud", "components": [{"type": "TouchUIHelpers", "touchHelpers": ["Hud/Stick", "Hud/Buttons"]},
                        {"type": "JoystickUIHelpers", "joystickButtonHelpers": ["Hud/PadHint"]}],
                     "children": [{"name": "Stick"}, {"name": "Buttons"}, {"name": "PadHint"}]})");
        hud = GameObject::Find("Hud");
        touch = hud->GetComponent<TouchUIHelpers>();
    }
    bool TouchShown() const {
        const bool stick = hud->GetChild(0)->activeSelf();
        EXPECT_EQ(stick, hud->GetChild(1)->activeSelf());
        return stick;
    }
    bool PadHintShown() const { return hud->GetChild(2)->activeSelf(); }

    GameObject* hud = nullptr;
    TouchUIHelpers* touch = nullptr;
};

}  // namespace

TEST_F(TouchUIHelpersTest, OnADesktopTheTouchHintsAreHiddenForGood) {
    Load(false);
    Tick();
    EXPECT_FALSE(TouchShown());
    EXPECT_EQ(RecordsOf(touch), 0u) << "never checked, so never scheduled";
    for (const ControllerType type : {ControllerType::Joystick, ControllerType::Keyboard, ControllerType::Mouse}) {
        UseController(type);
        Tick(kTouchPeriod + 1);
        EXPECT_FALSE(TouchShown()) << ToString(type);
    }
}

TEST_F(TouchUIHelpersTest, OnAPhoneAGamepadSwapsTheTouchHintsForThePadHintsAndBack) {
    Load(true);
    TickJustPastRun(kTouchPeriod * kJoystickPeriod);
    ASSERT_TRUE(TouchShown());
    ASSERT_FALSE(PadHintShown());
    EXPECT_EQ(RecordsOf(touch), 1u);
    EXPECT_EQ(touch->behaviorRecord()->frequency, 31);
    EXPECT_EQ(touch->behaviorRecord()->phase, 3);

    UseController(ControllerType::Joystick);
    Tick(kTouchPeriod - 1);
    EXPECT_TRUE(TouchShown()) << "not before the touch helper's tick";
    Tick();
    EXPECT_FALSE(TouchShown());
    EXPECT_FALSE(PadHintShown()) << "the pad hints wait for their own tick";
    Tick(kJoystickPeriod - kTouchPeriod);
    EXPECT_TRUE(PadHintShown());

    UseController(ControllerType::Mouse);
    Tick(kJoystickPeriod);
    EXPECT_TRUE(TouchShown());
    EXPECT_FALSE(PadHintShown());
}

TEST_F(TouchUIHelpersTest, AGamepadAtStartHidesTheTouchHintsBeforeTheFirstFrame) {
    UseController(ControllerType::Joystick);
    Tick();
    Load(true);
    Tick();
    EXPECT_FALSE(TouchShown());
    EXPECT_FALSE(touch->HelpersEnabled());
}

TEST_F(TouchUIHelpersTest, DisableAllHidesTheHintsAndLeavesTheRememberedState) {
    Load(true);
    Tick();
    touch->DisableAll();
    EXPECT_FALSE(TouchShown());
    EXPECT_TRUE(touch->HelpersEnabled());
    Tick(kTouchPeriod);
    EXPECT_FALSE(TouchShown()) << "the rule sees no change to apply";
}
