#include "platform/ui/InputField.h"

#include "platform/engine/Content.h"
#include "platform/engine/Utf8.h"

namespace engine::ui {

void InputField::Configure(const ConfigNode& fields) {
    Selectable::Configure(fields);
    SetCharacterLimit(fields.Int("characterLimit", 0));
    fields.Reference("textComponent", textComponent_);
    text_ = std::string(characterLimit_ > 0 ? utf8::Truncate(fields.String("text"), characterLimit_)
                                            : fields.String("text"));
}

void InputField::Awake() {
    if (TextLabel* label = textComponent_.get()) label->SetText(text_);
}

void InputField::SetTextComponent(TextLabel* label) {
    textComponent_ = label;
    if (label) label->SetText(text_);
}

bool InputField::Assign(const std::string& text) {
    const std::string_view kept = characterLimit_ > 0 ? utf8::Truncate(text, characterLimit_) : std::string_view(text);
    if (kept == text_) return false;
    text_ = std::string(kept);
    if (TextLabel* label = textComponent_.get()) label->SetText(text_);
    return true;
}

void InputField::SetText(const std::string& text) {
    if (!Assign(text)) return;
    const std::string value = text_;
    onValueChanged.Invoke(value);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    Assign(text);
}

void InputField::InsertText(std::string_view typed) {
    std::string edited = text_;
    int count = static_cast<int>(utf8::CodePointCount(edited));
    for (size_t at = 0; at < typed.size();) {
        char32_t added = utf8::Next(typed, at);
        if (characterLimit_ > 0 && count >= characterLimit_) break;
        if (onValidateInput) added = onValidateInput(edited, count, added);
        if (added == U'\0') continue;
        utf8::Append(edited, added);
        ++count;
    }
    SetText(edited);
}

void InputField::OnSubmit(BaseEventData&) {
    EndEdit();
}

void InputField::EndEdit() {
    const std::string value = text_;
    onEndEdit.Invoke(value);
}

HOLLOWMERE_REGISTER_COMPONENT(InputField)

}  // namespace engine::ui
