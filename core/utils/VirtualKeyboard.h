#pragma once

#include <string>
#include <vector>

#include "core/events/Event.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/TextLabel.h"

namespace BrindleMark::Utils {

// The on-screen keyboard for entering the player's name. Made from its template by the
// customisation screen, which calls Init with its name field and listens to OnDestroy to
// know when the keyboard is gone.
class VirtualKeyboard : public engine::Component {
public:
    struct KeyboardButton {
        engine::Ref<engine::ui::Button> button;
        engine::Ref<engine::ui::TextLabel> text;  // found by Init
        char16_t character = 0;
        char16_t characterAlternative = 0;  // typed while shift is active
    };

    // Raised (by the keyboard itself) one frame after Enter, just before it destroys itself.
    Event<> OnDestroy;

    // "keyboardButtons": [{"button": path, "character": "a", "characterAlternative": "A"}],
    // "shiftLeft", "shiftRight", "spaceButton", "backspaceButton", "enterButton",
    // "keyboardInputField", "startGameobject": paths.
    void Configure(const engine::ConfigNode& fields) override;
    void Update() override;

    void Init(engine::ui::InputField* nameInputField);
    void RedrawButtonsOnKeyboard(bool shiftActive);

    std::vector<KeyboardButton>& keyboardButtons() { return keyboardButtons_; }
    engine::ui::InputField* keyboardInputField() const { return keyboardInputField_.get(); }
    engine::GameObject* startGameobject() const { return startGameobject_.get(); }
    bool shiftActive() const { return shiftActive_; }

    // Set-up for keyboards built in code.
    void SetControls(engine::ui::Button* shiftLeft, engine::ui::Button* shiftRight, engine::ui::Button* space,
                     engine::ui::Button* backspace, engine::ui::Button* enter, engine::ui::InputField* field,
                     engine::GameObject* start);

private:
    void TypeKey(size_t index);
    void ToggleShift();
    void Append(const std::string& text);
    void Backspace();
    void Enter();
    engine::Routine Closing();

    std::vector<KeyboardButton> keyboardButtons_;
    engine::Ref<engine::ui::Button> shiftLeft_;
    engine::Ref<engine::ui::Button> shiftRight_;
    engine::Ref<engine::ui::Button> spaceButton_;
    engine::Ref<engine::ui::Button> backspaceButton_;
    engine::Ref<engine::ui::Button> enterButton_;
    engine::Ref<engine::ui::InputField> keyboardInputField_;
    engine::Ref<engine::GameObject> startGameobject_;
    engine::Ref<engine::ui::InputField> nameInputField_;
    bool shiftActive_ = false;
};

}  // namespace BrindleMark::Utils
