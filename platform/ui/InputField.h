#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

// A text the player edits. Its label (when set) always shows the current text.
class InputField : public Selectable, public ISubmitHandler {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    // Asked for every character inserted by typing or pasting, with the text so far and the
    // character index it would take: answers the character to insert, or U+0000 to refuse it.
    using Validation = std::function<char32_t(const std::string& text, int index, char32_t added)>;
    Validation onValidateInput;

    void Configure(const ConfigNode& fields) override;
    void Awake() override;

    const std::string& text() const { return text_; }
    // Changes the text (cut to the character limit) and tells the value-changed listeners
    // when it differs from before.
    void SetText(const std::string& text);
    void SetTextWithoutNotify(const std::string& text);
    // Characters (not bytes); 0 means no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit) { characterLimit_ = limit < 0 ? 0 : limit; }
    TextLabel* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(TextLabel* label);

    // Typed or pasted text, appended one character at a time: each goes through the validation
    // hook and the character limit; the value-changed listeners hear once when it changed.
    void InsertText(std::string_view typed);
    // Ends editing: tells the end-edit listeners the text.
    void EndEdit();
    // Enter on a selected field ends its editing.
    void OnSubmit(BaseEventData& eventData) override;

private:
    bool Assign(const std::string& text);

    std::string text_;
    int characterLimit_ = 0;
    Ref<TextLabel> textComponent_;
};

}  // namespace engine::ui
