#pragma once

#include <string>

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
