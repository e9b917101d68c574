#include <gtest/gtest.h>

#include "core/ui/JoysticAutoChooseUIElement.h"
#include "core/ui/SchedulerFixture.h"
#include "platform/engine/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

using namespace engine;

namespace {

constexpr int kPeriod = JoysticAutoChooseUIElement::kFrequency + JoysticAutoChooseUIElement::kPhase;

class JoysticAutoChooseUIElementTest : public testsupport::SchedulerTest {
protected:
    void SetUp() override {
        SchedulerTest::SetUp();
        ui::EventSystem::current().SetSelectedGameObject(nullptr);
    }

    // A menu of three buttons; the first is not interactable.
    void Load() {
        LoadWith(R"({"name": "Chooser", "components": [{"type": "JoysticAutoChooseUIElement"}]},
            {"name": "Menu", "children": [
                {"name": "Locked", "components": [{"type": "Button", "interactable": false}]},
                {"name": "Play", "components": [{"type": "Button"}]},
                {"name": "Quit", "components": [{"type": "Button"}]}]},
            {"name": "Label"})");
        Tick();
    }
    static GameObject* Selected() { return ui::EventSystem::current().currentSelectedGameObject(); }
};

}  // namespace

TEST_F(JoysticAutoChooseUIElementTest, WithAGamepadAndNothingSelectedTheFirstInteractableControlIsChosen) {
    Load();
    EXPECT_EQ(RecordsOf(GameObject::Find("Chooser")->GetComponent<JoysticAutoChooseUIElement>()), 1u);
    UseController(ControllerType::Joystick);
    LogCapture cap;
    Tick(kPeriod);
    EXPECT_EQ(Selected(), GameObject::Find("Menu/Play"));
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "Autochosen Play"));
}

TEST_F(JoysticAutoChooseUIElementTest, WhatIsSelectedDecidesWhetherToChoose) {
    struct Case {
        const char* selected;
        ControllerType controller;
        const char* expected;
    };
    const Case cases[] = {
        {"Menu/Quit", ControllerType::Joystick, "Menu/Quit"},      // a control is selected already
        {"Menu/Locked", ControllerType::Joystick, "Menu/Locked"},  // even one that cannot be pressed
        {"Label", ControllerType::Joystick, "Menu/Play"},          // an object without a control
        {nullptr, ControllerType::Keyboard, nullptr},              // no gamepad, no choice
        {nullptr, ControllerType::Mouse, nullptr},
    };
    for (const Case& c : cases) {
        Engine::Reset();
        Load();
        ui::EventSystem::current().SetSelectedGameObject(c.selected ? GameObject::Find(c.selected) : nullptr);
        UseController(c.controller);
        Tick(kPeriod);
        EXPECT_EQ(Selected(), c.expected ? GameObject::Find(c.expected) : nullptr)
            << (c.selected ? c.selected : "none");
    }
}

TEST_F(JoysticAutoChooseUIElementTest, ItChoosesAlsoWhileItsOwnObjectIsHidden) {
    Load();
    GameObject::Find("Chooser")->SetActive(false);
    UseController(ControllerType::Joystick);
    Tick(kPeriod);
    EXPECT_EQ(Selected(), GameObject::Find("Menu/Play"));
}

TEST_F(JoysticAutoChooseUIElementTest, WithoutAnInteractableControlItSaysSo) {
    Load();
    GameObject::Find("Menu/Play")->GetComponent<ui::Button>()->SetInteractable(false);
    GameObject::Find("Menu/Quit")->SetActive(false);
    UseController(ControllerType::Joystick);
    LogCapture cap;
    Tick(kPeriod);
    EXPECT_EQ(Selected(), nullptr);
    EXPECT_TRUE(cap.Contains(LogLevel::Warning, "No selectable was chosen"));
}
