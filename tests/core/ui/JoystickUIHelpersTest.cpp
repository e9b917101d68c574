#include <gtest/gtest.h>

#include "core/ui/JoystickUIHelpers.h"
#include "core/ui/SchedulerFixture.h"

using namespace engine;

namespace {

constexpr int kPeriod = JoystickUIHelpers::kFrequency + JoystickUIHelpers::kPhase;

class JoystickUIHelpersTest : public testsupport::SchedulerTest {
protected:
    void Load() {
        LoadWith(
            R"({"name": "Hud", "components": [{"type": "JoystickUIHelpers", "joystickButtonHelpers": ["Hud/A", "Hud/B"]}],
                     "children": [{"name": "A"}, {"name": "B"}]})");
        hud = GameObject::Find("Hud");
        helpers = hud->GetComponent<JoystickUIHelpers>();
    }
    bool HintsShown() const {
        const bool a = hud->GetChild(0)->activeSelf();
        EXPECT_EQ(a, hud->GetChild(1)->activeSelf());
        return a;
    }

    GameObject* hud = nullptr;
    JoystickUIHelpers* helpers = nullptr;
};

}  // namespace

TEST_F(JoystickUIHelpersTest, TheFirstCheckRunsBeforeTheFirstFrameAndRegistersOneRecord) {
    for (const bool gamepad : {false, true}) {
        Engine::Reset();
        UseController(gamepad ? ControllerType::Joystick : ControllerType::Mouse);
        Tick();
        Load();
        Tick();
        EXPECT_EQ(HintsShown(), gamepad);
        EXPECT_EQ(helpers->HelpersEnabled(), gamepad);
        EXPECT_EQ(RecordsOf(helpers), 1u);
        EXPECT_EQ(helpers->behaviorRecord()->frequency, 20);
        EXPECT_EQ(helpers->behaviorRecord()->phase, 47);
    }
}

TEST_F(JoystickUIHelpersTest, HintsFollowTheControllerAtTheNextTick) {
    Load();
    TickJustPastRun(kPeriod);
    ASSERT_FALSE(HintsShown());
    for (const ControllerType type :
         {ControllerType::Joystick, ControllerType::Keyboard, ControllerType::Joystick, ControllerType::Custom}) {
        const bool gamepad = type == ControllerType::Joystick;
        UseController(type);
        Tick(kPeriod - 1);
        EXPECT_EQ(HintsShown(), !gamepad) << "not before the tick";
        Tick();
        EXPECT_EQ(HintsShown(), gamepad) << ToString(type);
    }
}

TEST_F(JoystickUIHelpersTest, AHiddenHolderChecksNothingUntilShownAgain) {
    Load();
    Tick();
    hud->SetActive(false);
    UseController(ControllerType::Joystick);
    Tick(2 * kPeriod);
    EXPECT_FALSE(hud->GetChild(0)->activeSelf());
    EXPECT_FALSE(helpers->HelpersEnabled());
    hud->SetActive(true);
    Tick(kPeriod);
    EXPECT_TRUE(HintsShown());
}

TEST_F(JoystickUIHelpersTest, TheHintsAreTouchedOnlyWhenTheOutcomeChanges) {
    Load();
    Tick();
    hud->GetChild(0)->SetActive(true);
    Tick(2 * kPeriod);
    EXPECT_TRUE(hud->GetChild(0)->activeSelf()) << "hidden already as far as the helper knows";
    DestroyImmediate(hud->GetChild(1));
    UseController(ControllerType::Joystick);
    Tick(kPeriod);
    EXPECT_TRUE(helpers->HelpersEnabled()) << "a destroyed hint is skipped";
}

TEST_F(JoystickUIHelpersTest, DestroyingTheHelperRemovesItsRecord) {
    Load();
    Tick();
    const auto* scheduler = BrindleMark::Scheduler::MainSchedulerManager::Instance();
    const size_t before = scheduler->registeredRecords().size();
    Destroy(hud);
    Tick();
    EXPECT_EQ(scheduler->registeredRecords().size(), before - 1);
}
