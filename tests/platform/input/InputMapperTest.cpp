#include <gtest/gtest.h>

#include "platform/engine/Concat.h"
#include "platform/engine/Log.h"
#include "platform/input/InputMapper.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class InputMapperTest : public testsupport::EngineTest {
protected:
    InputMapper& input() { return InputMapper::Get(); }
};

}  // namespace

TEST_F(InputMapperTest, DownAndUpLastOneFrameAndHeldLastsThePress) {
    input().SetButton("Dash", true);
    EXPECT_FALSE(input().GetButton("Dash")) << "raw input counts from the next frame";
    Tick();
    EXPECT_TRUE(input().GetButtonDown("Dash"));
    EXPECT_TRUE(input().GetButton("Dash"));
    Tick();
    EXPECT_FALSE(input().GetButtonDown("Dash"));
    EXPECT_TRUE(input().GetButton("Dash"));
    input().SetButton("Dash", false);
    Tick();
    EXPECT_TRUE(input().GetButtonUp("Dash"));
    EXPECT_FALSE(input().GetButton("Dash"));
    Tick();
    EXPECT_FALSE(input().GetButtonUp("Dash"));
    EXPECT_FALSE(input().GetButton("Unknown action"));
}

TEST_F(InputMapperTest, ShortAndLongPressesAreReportedOnceAndTheLongReleaseAfterwards) {
    input().SetPressTimes(0.1f, 0.5f);
    input().SetButton("Interact Use Tool Long Press", true);
    int shortFrames = 0, longFrames = 0, longUps = 0, shortUpFrame = -1;
    for (int frame = 1; frame <= 40; ++frame) {
        if (frame == 35) input().SetButton("Interact Use Tool Long Press", false);
        Tick(1, 0.02);
        if (input().GetButtonShortPressDown("Interact Use Tool Long Press")) {
            ++shortFrames;
            shortUpFrame = frame;
        }
        longFrames += input().GetButtonLongPressDown("Interact Use Tool Long Press");
        longUps += input().GetButtonLongPressUp("Interact Use Tool Long Press");
    }
    EXPECT_EQ(shortFrames, 1);
    EXPECT_EQ(shortUpFrame, 6) << "held 0.1 s five frames after the press frame";
    EXPECT_EQ(longFrames, 1);
    EXPECT_EQ(longUps, 1);
}

TEST_F(InputMapperTest, AReleaseBeforeTheLongPressIsNoLongPressRelease) {
    input().SetPressTimes(0.1f, 0.5f);
    input().SetButton("Tool", true);
    Tick(5);
    input().SetButton("Tool", false);
    Tick();
    EXPECT_TRUE(input().GetButtonUp("Tool"));
    EXPECT_FALSE(input().GetButtonLongPressUp("Tool"));
}

TEST_F(InputMapperTest, DisabledCategoriesSilenceTheirActionsAndAxes) {
    ASSERT_TRUE(input().LoadConfiguration(R"({"categories": {"Default": ["Dash", "Move Horizontal"],
                                                           "MainMenu": ["Confirm"], "MenuShop": ["Confirm"]}})"));
    input().SetButton("Dash", true);
    input().SetButton("Confirm", true);
    input().SetButton("Free", true);
    input().SetAxis("Move Horizontal", 1);
    input().SetAllCategoriesEnabled(false);
    input().SetCategoryEnabled("MainMenu", true);
    Tick();
    EXPECT_FALSE(input().GetButton("Dash"));
    EXPECT_EQ(input().GetAxis("Move Horizontal"), 0.0f);
    EXPECT_TRUE(input().GetButtonDown("Confirm")) << "live through one enabled category of two";
    EXPECT_TRUE(input().GetButton("Free")) << "an action of no category is always live";
    input().SetCategoryEnabled("Default", true);
    Tick();
    EXPECT_TRUE(input().GetButtonDown("Dash")) << "a held button counts as pressed once its category is on";
    EXPECT_EQ(input().GetAxis("Move Horizontal"), 1.0f);
}

TEST_F(InputMapperTest, ABrokenConfigurationIsRefusedWithAnError) {
    const char* broken[] = {"not json", "[]", R"({"categories": 3})"};
    for (const char* text : broken) {
        LogCapture log;
        EXPECT_FALSE(input().LoadConfiguration(text)) << text;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << text;
    }
    EXPECT_TRUE(input().categories().empty());
}

TEST_F(InputMapperTest, TheControllerTypeChangesAtTheNextFrame) {
    EXPECT_EQ(input().GetLastActiveControllerType(), ControllerType::Keyboard);
    input().SetLastActiveController(ControllerType::Joystick);
    Tick();
    EXPECT_EQ(input().GetLastActiveControllerType(), ControllerType::Joystick);
    EXPECT_EQ(static_cast<int>(ControllerType::Custom), 20);
}

TEST_F(InputMapperTest, ThereIsNoLastActiveControllerUntilAControlIsUsed) {
    struct Case {
        const char* used;
        void (*use)(InputMapper&);
        ControllerType expected;
    };
    const Case cases[] = {
        {"a key", [](InputMapper& m) { m.SetButton("Dash", true); }, ControllerType::Keyboard},
        {"a stick", [](InputMapper& m) { m.SetAxis("Horizontal", -0.5f); }, ControllerType::Keyboard},
        {"the gamepad", [](InputMapper& m) { m.SetLastActiveController(ControllerType::Joystick); },
         ControllerType::Joystick},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.used);
        input().Reset();
        input().SetButton("Dash", false);
        input().SetAxis("Horizontal", 0);
        input().PlugController(ControllerType::Joystick);
        Tick(3);
        EXPECT_FALSE(input().GetLastActiveController()) << "nothing used yet";
        EXPECT_EQ(input().GetLastActiveControllerType(), ControllerType::Keyboard) << "the kind alone is never none";
        c.use(input());
        EXPECT_FALSE(input().GetLastActiveController()) << "read at the next frame";
        Tick();
        ASSERT_TRUE(input().GetLastActiveController());
        EXPECT_EQ(input().GetLastActiveController()->type, c.expected);
    }
}

TEST_F(InputMapperTest, VibrationIsRecordedAndStopsAfterItsDuration) {
    Tick();
    input().SetVibration(0, 0.5f, 0.1f);
    input().SetVibration(1, 0.5f, 0.1f);
    EXPECT_FLOAT_EQ(input().GetVibration(0), 0.5f);
    Tick(4, 0.02);
    EXPECT_FLOAT_EQ(input().GetVibration(1), 0.5f);
    Tick(1, 0.02);
    EXPECT_FLOAT_EQ(input().GetVibration(0), 0.0f);
    ASSERT_EQ(input().vibrationRequests().size(), 2u);
    EXPECT_EQ(input().vibrationRequests()[1].motor, 1);
    EXPECT_FLOAT_EQ(input().vibrationRequests()[1].duration, 0.1f);
    input().SetVibration(0, 2, 10);
    EXPECT_FLOAT_EQ(input().GetVibration(0), 1.0f) << "levels stay within [0, 1]";
    input().StopVibration();
    EXPECT_FLOAT_EQ(input().GetVibration(0), 0.0f);
}

TEST_F(InputMapperTest, AnEngineResetStartsTheMapperAfresh) {
    input().SetButton("Dash", true);
    input().AddToCategory("Dash", "Default");
    Tick();
    ASSERT_TRUE(input().GetButton("Dash"));
    Engine::Reset();
    input().SetCategoryEnabled("Other", true);
    Tick();
    EXPECT_FALSE(input().GetButton("Dash"));
    EXPECT_EQ(input().categories(), std::vector<std::string>{"Other"});
    input().SetButton("Dash", true);
    Tick();
    EXPECT_TRUE(input().GetButtonDown("Dash")) << "the frame hook is back after the reset";
}

TEST_F(InputMapperTest, APluggedInGamepadStartsWithEveryMapUntilItsMapsAreSet) {
    input().AddToCategory("Dash", "Default");
    input().AddToCategory("Confirm", "MenuShop");
    input().SetAllCategoriesEnabled(false);
    input().SetCategoryEnabled("MenuShop", true);
    const InputController pad = input().PlugController(ControllerType::Joystick);
    EXPECT_TRUE(input().IsCategoryEnabledOn(pad, "Default")) << "a new controller has its own maps";
    EXPECT_FALSE(input().IsCategoryEnabledOn({ControllerType::Keyboard, 0}, "Default"));

    input().SetButton("Dash", true);
    input().SetLastActiveController(ControllerType::Joystick);
    Tick();
    EXPECT_TRUE(input().GetButton("Dash")) << "live through the gamepad's own maps";
    input().SetLastActiveController(ControllerType::Keyboard);
    Tick();
    EXPECT_FALSE(input().GetButton("Dash")) << "not through the keyboard's";

    input().SetAllCategoriesEnabled(false);
    input().SetCategoryEnabled("MenuShop", true);
    EXPECT_FALSE(input().IsCategoryEnabledOn(pad, "Default"));
    EXPECT_TRUE(input().IsCategoryEnabledOn(pad, "MenuShop"));
}

TEST_F(InputMapperTest, PluggingAndUnpluggingTellTheListenersAndTheMouseIsTracked) {
    std::vector<std::string> heard;
    auto name = [](const InputController& c) { return std::string(ToString(c.type)) + std::to_string(c.id); };
    const int added =
        input().AddControllerAddedListener([&](const InputController& c) { heard.push_back(Concat("+", name(c))); });
    input().AddControllerRemovedListener([&](const InputController& c) { heard.push_back(Concat("-", name(c))); });
    EXPECT_TRUE(input().mousePresent());

    input().PlugController(ControllerType::Joystick);
    input().PlugController(ControllerType::Joystick);
    EXPECT_TRUE(input().UnplugController(ControllerType::Joystick));
    EXPECT_TRUE(input().UnplugController(ControllerType::Mouse));
    EXPECT_FALSE(input().mousePresent());
    input().RemoveControllerListener(added);
    input().PlugController(ControllerType::Mouse);
    EXPECT_TRUE(input().mousePresent());

    LogCapture log;
    EXPECT_FALSE(input().UnplugController(ControllerType::Keyboard));
    EXPECT_FALSE(input().UnplugController(ControllerType::Custom));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_EQ(heard, (std::vector<std::string>{"+Joystick0", "+Joystick1", "-Joystick1", "-Mouse0"}));
    EXPECT_EQ(input().controllers().size(), 3u) << "keyboard, gamepad 0 and the mouse again";
}

TEST_F(InputMapperTest, AnEngineResetUnplugsTheGamepadsAndForgetsTheListeners) {
    int calls = 0;
    input().AddControllerAddedListener([&](const InputController&) { ++calls; });
    input().PlugController(ControllerType::Joystick);
    Engine::Reset();
    EXPECT_FALSE(input().HasController(ControllerType::Joystick));
    EXPECT_TRUE(input().HasController(ControllerType::Keyboard));
    input().PlugController(ControllerType::Joystick);
    EXPECT_EQ(calls, 1);
}
