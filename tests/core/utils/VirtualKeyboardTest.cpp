#include <gtest/gtest.h>

#include <string>

#include "core/utils/VirtualKeyboard.h"
#include "platform/engine/Content.h"
#include "platform/input/InputMapper.h"
#include "platform/ui/EventSystem.h"
#include "support/EngineFixture.h"

using namespace BrindleMark::Utils;
using namespace engine;

namespace {

// The keyboard's template: keys "a"/"A", "b"/"B" and "ж"/"Ж", two shifts, space, backspace, enter.
const char* kTemplate = R"({"name": "Keyboard", "components": [{"type": "VirtualKeyboard",
    "keyboardButtons": [{"button": "KeyA", "character": "a", "characterAlternative": "A"},
                        {"button": "KeyB", "character": "b", "characterAlternative": "B"},
                        {"button": "KeyZh", "character": "ж", "characterAlternative": "Ж"}],
    "shiftLeft": "ShiftL", "shiftRight": "ShiftR", "spaceButton": "Space", "backspaceButton": "Back",
    "enterButton": "Enter", "keyboardInputField": "Field", "startGameobject": "KeyA"}],
  "children": [
    {"name": "KeyA", "components": [{"type": "Button"}], "children": [{"name": "Label", "components": [{"type": "TextLabel", "text": "a"}]}]},
    {"name": "KeyB", "components": [{"type": "Button"}], "children": [{"name": "Label", "components": [{"type": "TextLabel", "text": "b"}]}]},
    {"name": "KeyZh", "components": [{"type": "Button"}], "children": [{"name": "Label", "components": [{"type": "TextLabel", "text": "ж"}]}]},
    {"name": "ShiftL", "components": [{"type": "Button"}]},
    {"name": "ShiftR", "components": [{"type": "Button"}]},
    {"name": "Space", "components": [{"type": "Button"}]},
    {"name": "Back", "components": [{"type": "Button"}]},
    {"name": "Enter", "components": [{"type": "Button"}]},
    {"name": "Field", "components": [{"type": "InputField"}]}
  ]})";

class VirtualKeyboardTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Content::RegisterTemplate("VirtualKeyboard", kTemplate);
        nameField = GameObject::Create("PlayerName")->AddComponent<ui::InputField>();
        nameField->SetText("Iv");
        keyboard = Instantiate("VirtualKeyboard")->GetComponent<VirtualKeyboard>();
        keyboard->Init(nameField);
    }
    void Press(const char* key) { keyboard->gameObject().FindChild(key)->GetComponent<ui::Button>()->Click(); }
    std::string Label(const char* key) const {
        return keyboard->gameObject().FindChild(std::string(key) + "/Label")->GetComponent<ui::TextLabel>()->text();
    }

    ui::InputField* nameField = nullptr;
    VirtualKeyboard* keyboard = nullptr;
};

}  // namespace

TEST_F(VirtualKeyboardTest, InitCopiesTheNameAndSelectsTheStartKey) {
    EXPECT_EQ(keyboard->keyboardInputField()->text(), "Iv");
    EXPECT_EQ(ui::EventSystem::current().currentSelectedGameObject(), keyboard->startGameobject());
    EXPECT_FALSE(keyboard->shiftActive());
    EXPECT_EQ(Label("KeyA"), "a") << "labels are not redrawn by Init";
}

TEST_F(VirtualKeyboardTest, ShiftAppliesToOneCharacterAndTypingReachesTheNameField) {
    Press("ShiftL");
    EXPECT_EQ(Label("KeyA"), "A");
    Press("KeyA");
    Press("KeyB");
    EXPECT_EQ(nameField->text(), "IvAb");
    EXPECT_EQ(Label("KeyA"), "a");
    Press("ShiftR");
    Press("KeyZh");
    Press("Space");
    Press("KeyZh");
    EXPECT_EQ(nameField->text(), "IvAbЖ ж");
}

TEST_F(VirtualKeyboardTest, BothShiftKeysCancelEachOther) {
    Press("ShiftL");
    Press("ShiftR");
    EXPECT_FALSE(keyboard->shiftActive());
    Press("KeyA");
    EXPECT_EQ(nameField->text(), "Iva");
}

TEST_F(VirtualKeyboardTest, BackspaceRemovesOneCharacterAndNothingOnAnEmptyField) {
    Press("KeyZh");
    Press("Back");
    EXPECT_EQ(nameField->text(), "Iv");
    Press("Back");
    Press("Back");
    Press("Back");
    EXPECT_EQ(nameField->text(), "");
    EXPECT_EQ(keyboard->keyboardInputField()->text(), "");
}

TEST_F(VirtualKeyboardTest, EnterSelectsTheNameFieldAndClosesTheKeyboardAFrameLater) {
    static int closings = 0;
    closings = 0;
    struct Counter {
        static void Closed() { ++closings; }
    };
    keyboard->OnDestroy.Subscribe(&Counter::Closed);
    Ref<GameObject> object(&keyboard->gameObject());
    Press("Enter");
    EXPECT_EQ(ui::EventSystem::current().currentSelectedGameObject(), &nameField->gameObject());
    EXPECT_EQ(closings, 0);
    Tick();
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(object);
}

TEST_F(VirtualKeyboardTest, AGamepadNeverStaysInTheTextField) {
    ui::EventSystem::current().SetSelectedGameObject(&keyboard->keyboardInputField()->gameObject());
    Tick();
    EXPECT_EQ(ui::EventSystem::current().currentSelectedGameObject(), &keyboard->keyboardInputField()->gameObject())
        << "the keyboard may use the field";
    InputMapper::Get().SetLastActiveController(ControllerType::Joystick);
    Tick();
    EXPECT_EQ(ui::EventSystem::current().currentSelectedGameObject(), keyboard->startGameobject());
}
