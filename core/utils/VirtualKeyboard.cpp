#include "core/utils/VirtualKeyboard.h"

#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Utf8.h"
#include "platform/input/InputMapper.h"
#include "platform/ui/EventSystem.h"

namespace BrindleMark::Utils {
namespace {

// The key's character as configured: one UTF-16 unit, given as a one-character text.
char16_t ReadCharacter(const engine::ConfigNode& node, const std::string& key, const std::string& where) {
    const std::string text = node.String(key);
    if (text.empty()) return 0;
    size_t at = 0;
    const char32_t cp = engine::utf8::Next(text, at);
    if (cp > 0xFFFF || at != text.size()) {
        engine::Log::Error("VirtualKeyboard on " + where + ": '" + text + "' is not one character");
        return static_cast<char16_t>(engine::utf8::kReplacement);
    }
    return static_cast<char16_t>(cp);
}

}  // namespace

void VirtualKeyboard::Configure(const engine::ConfigNode& fields) {
    const auto keys = fields.List("keyboardButtons");
    keyboardButtons_.resize(keys.size());  // sized first: references resolve into these slots later
    for (size_t i = 0; i < keys.size(); ++i) {
        keys[i].Reference("button", keyboardButtons_[i].button);
        keyboardButtons_[i].character = ReadCharacter(keys[i], "character", gameObject().name());
        keyboardButtons_[i].characterAlternative = ReadCharacter(keys[i], "characterAlternative", gameObject().name());
    }
    fields.Reference("shiftLeft", shiftLeft_);
    fields.Reference("shiftRight", shiftRight_);
    fields.Reference("spaceButton", spaceButton_);
    fields.Reference("backspaceButton", backspaceButton_);
    fields.Reference("enterButton", enterButton_);
    fields.Reference("keyboardInputField", keyboardInputField_);
    fields.Reference("startGameobject", startGameobject_);
}

void VirtualKeyboard::SetControls(engine::ui::Button* shiftLeft, engine::ui::Button* shiftRight,
                                  engine::ui::Button* space, engine::ui::Button* backspace, engine::ui::Button* enter,
                                  engine::ui::InputField* field, engine::GameObject* start) {
    shiftLeft_ = shiftLeft;
    shiftRight_ = shiftRight;
    spaceButton_ = space;
    backspaceButton_ = backspace;
    enterButton_ = enter;
    keyboardInputField_ = field;
    startGameobject_ = start;
}

void VirtualKeyboard::Init(engine::ui::InputField* nameInputField) {
    nameInputField_ = nameInputField;
    const engine::Ref<VirtualKeyboard> self(this);
    if (keyboardInputField_) {
        if (nameInputField) keyboardInputField_->SetText(nameInputField->text());
        keyboardInputField_->onValueChanged.AddListener([self](const std::string& value) {
            if (self && self->nameInputField_) self->nameInputField_->SetText(value);
        });
    } else {
        engine::Log::Error("VirtualKeyboard on " + gameObject().name() + " has no keyboardInputField");
    }
    engine::ui::EventSystem::current().SetSelectedGameObject(startGameobject_.get());
    shiftActive_ = false;
    for (size_t i = 0; i < keyboardButtons_.size(); ++i) {
        KeyboardButton& key = keyboardButtons_[i];
        if (!key.button) continue;
        key.text = key.button->GetComponentInChildren<engine::ui::TextLabel>(true);
        key.button->onClick.AddListener([self, i] {
            if (self) self->TypeKey(i);
        });
    }
    auto onClick = [self](const engine::Ref<engine::ui::Button>& button, void (VirtualKeyboard::*action)()) {
        if (button)
            button->onClick.AddListener([self, action] {
                if (self) (self.get()->*action)();
            });
    };
    onClick(shiftLeft_, &VirtualKeyboard::ToggleShift);
    onClick(shiftRight_, &VirtualKeyboard::ToggleShift);
    if (spaceButton_)
        spaceButton_->onClick.AddListener([self] {
            if (self) self->Append(" ");
        });
    onClick(backspaceButton_, &VirtualKeyboard::Backspace);
    onClick(enterButton_, &VirtualKeyboard::Enter);
}

void VirtualKeyboard::RedrawButtonsOnKeyboard(bool shiftActive) {
    for (const KeyboardButton& key : keyboardButtons_)
        if (key.text)
            key.text->SetText(engine::utf8::FromCodePoint(shiftActive ? key.characterAlternative : key.character));
}

void VirtualKeyboard::TypeKey(size_t index) {
    const KeyboardButton& key = keyboardButtons_.at(index);
    const char16_t typed = shiftActive_ ? key.characterAlternative : key.character;
    if (typed != 0) Append(engine::utf8::FromCodePoint(typed));
    if (shiftActive_) {
        shiftActive_ = false;
        RedrawButtonsOnKeyboard(false);
    }
}

void VirtualKeyboard::ToggleShift() {
    shiftActive_ = !shiftActive_;
    RedrawButtonsOnKeyboard(shiftActive_);
}

void VirtualKeyboard::Append(const std::string& text) {
    if (keyboardInputField_) keyboardInputField_->SetText(keyboardInputField_->text() + text);
}

void VirtualKeyboard::Backspace() {
    if (!keyboardInputField_ || keyboardInputField_->text().empty()) return;
    keyboardInputField_->SetText(std::string(engine::utf8::DropLast(keyboardInputField_->text())));
}

void VirtualKeyboard::Enter() {
    engine::ui::EventSystem::current().SetSelectedGameObject(nameInputField_ ? &nameInputField_->gameObject()
                                                                             : nullptr);
    StartRoutine(Closing());
}

engine::Routine VirtualKeyboard::Closing() {
    co_await engine::NextFrame{};
    OnDestroy.Raise();
    engine::Destroy(&gameObject());
}

void VirtualKeyboard::Update() {
    engine::ui::EventSystem& events = engine::ui::EventSystem::current();
    if (!keyboardInputField_ || events.currentSelectedGameObject() != &keyboardInputField_->gameObject()) return;
    if (engine::InputMapper::Get().GetLastActiveControllerType() == engine::ControllerType::Joystick)
        events.SetSelectedGameObject(startGameobject_.get());
}

HOLLOWMERE_REGISTER_COMPONENT(VirtualKeyboard)

}  // namespace BrindleMark::Utils
