#pragma once

#include <string>
#include <vector>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

class TextLabel;

// A control that shows one of its options in its caption. A submit opens the list; while it is
// open, moves up and down walk the options and a second submit picks the one reached.
// Content: {"type": "Dropdown", "options": ["A", "B"], "value": 0, "captionText": "<label path>"}
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UiEvent<int> onValueChanged;

    void Configure(const ConfigNode& fields) override;
    void Start() override;

    const std::vector<std::string>& options() const { return options_; }
    // Empties the list; the caption then shows option 0 (nothing), and no listener hears it.
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& options);

    // The index of the shown option; 0 for an empty list.
    int value() const { return value_; }
    // Clamped to the options; listeners hear only a real change.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    // Shows the current option's text in the caption.
    void RefreshShownValue();
    TextLabel* captionText() const { return captionText_.get(); }
    void SetCaptionText(TextLabel* label);

    bool IsExpanded() const { return expanded_; }
    // The option a submit would pick while the list is open.
    int highlighted() const { return highlighted_; }
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

private:
    int Fit(int value) const;

    std::vector<std::string> options_;
    int value_ = 0;
    bool expanded_ = false;
    int highlighted_ = 0;
    Ref<TextLabel> captionText_;
};

}  // namespace engine::ui
