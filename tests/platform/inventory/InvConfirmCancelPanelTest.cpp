/*
 * Opens a confirm/cancel panel with a quantity picker and checks that one opening gives at most
 * one answer, that a gamepad confirm asks for rumble, and how stick input steps the quantity.
 * SetUp leaves the panel open, and a test calls Ask again for another question once it is
 * answered. The time scale and the input mapper are global, so TearDown puts both back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/input/InputMapper.h"
#include "platform/inventory/InvConfirmCancelPanel.h"
#include "platform/inventory/InvQuantityPicker.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A picker panel of 1 to 10 units, open on a question whose answers the test records.
class InvConfirmCancelPanelTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InputMapper::Get().Reset();
        GameObject* object = GameObject::Create("QuantityPickerPanel");
        GameObject* pickerObject = GameObject::Create("Picker");
        // The panel is never handed the picker; it works with the one below its own object.
        pickerObject->SetParent(object, false);
        picker = pickerObject->AddComponent<InvQuantityPicker>();
        picker->SetRange(1, 10);
        panel = object->AddComponent<InvConfirmCancelPanel>();
        Ask();
    }
    void TearDown() override {
        Time::SetTimeScale(1);
        InputMapper::Get().Reset();
        EngineTest::TearDown();
    }
    void Ask() {
        panel->Open([this] { answers.push_back("confirm"); }, [this] { answers.push_back("cancel"); });
    }

    InvConfirmCancelPanel* panel = nullptr;
    InvQuantityPicker* picker = nullptr;
    std::vector<std::string> answers;
};

TEST_F(InvConfirmCancelPanelTest, EachAnswerRunsOnceAndClosesThePanel) {
    panel->Confirm();
    panel->Confirm();
    panel->Cancel();
    EXPECT_EQ(answers, std::vector<std::string>{"confirm"});
    EXPECT_TRUE(panel->Confirmed());
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_FALSE(panel->gameObject().activeSelf());

    Ask();
    panel->Cancel();
    EXPECT_EQ(answers, (std::vector<std::string>{"confirm", "cancel"}));
    EXPECT_FALSE(panel->Confirmed());
}

TEST_F(InvConfirmCancelPanelTest, AGamepadConfirmRumblesBothMotors) {
    InputMapper::Get().SetLastActiveController(ControllerType::Mouse);
    Tick();
    panel->Confirm();
    EXPECT_TRUE(InputMapper::Get().vibrationRequests().empty());

    Ask();
    InputMapper::Get().SetLastActiveController(ControllerType::Joystick);
    Tick();
    panel->Confirm();
    const auto& rumbles = InputMapper::Get().vibrationRequests();
    ASSERT_EQ(rumbles.size(), 2u);
    for (int motor = 0; motor < 2; ++motor) {
        EXPECT_EQ(rumbles[motor].motor, motor);
        EXPECT_FLOAT_EQ(rumbles[motor].level, 0.5f);
        EXPECT_FLOAT_EQ(rumbles[motor].duration, 0.1f);
    }
}

TEST_F(InvConfirmCancelPanelTest, TheStickStepsOncePerWaitOfRealTimeWhileGameTimeIsStopped) {
    Time::SetTimeScale(0);
    picker->SetQuantity(5);
    // Both pushes are too weak to step, in either direction, while the 0.06 below is enough.
    panel->QuantityPickerChange(0.04f);
    panel->QuantityPickerChange(-0.05f);
    EXPECT_EQ(picker->Quantity(), 5);

    // Held at 0.06 through frames of 0.02 s: a step now, the next once 0.075 s have passed.
    std::vector<int> quantities;
    for (int frame = 0; frame < 9; ++frame) {
        panel->QuantityPickerChange(0.06f);
        quantities.push_back(picker->Quantity());
        Tick();
    }
    // 0.075 s needs four frames of 0.02 s (0.08 s), so steps fall on frames 0, 4 and 8. With the
    // time scale at 0, a wait in game time would never end.
    EXPECT_EQ(quantities, (std::vector<int>{6, 6, 6, 6, 7, 7, 7, 7, 8}));

    // Only one frame has passed since the step to 8, so the wait holds back a push the other way
    // too; four more frames end it.
    panel->QuantityPickerChange(-1);
    EXPECT_EQ(picker->Quantity(), 8);
    Tick(4);
    panel->QuantityPickerChange(-1);
    EXPECT_EQ(picker->Quantity(), 7);
}

TEST_F(InvConfirmCancelPanelTest, TheStickDoesNothingWhileThePanelIsClosedAndThePickerKeepsItsRange) {
    panel->Cancel();
    panel->QuantityPickerChange(1);
    EXPECT_EQ(picker->Quantity(), 1);

    Ask();
    picker->SetQuantity(10);
    panel->QuantityPickerChange(1);
    EXPECT_EQ(picker->Quantity(), 10);
    picker->SetQuantity(-3);
    EXPECT_EQ(picker->Quantity(), 1);
}

TEST_F(InvConfirmCancelPanelTest, AWaitCutShortByClosingDoesNotBlockTheNextQuestion) {
    panel->QuantityPickerChange(1);
    panel->Confirm();  // the panel's object goes inactive: its wait stops with it
    Ask();
    panel->QuantityPickerChange(1);
    // The first push made 2 and the second 3 with no frame between them; reopening neither keeps
    // the old wait nor sets the quantity back.
    EXPECT_EQ(picker->Quantity(), 3);
}

}  // namespace
