#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/engine/Content.h"
#include "platform/ui/TextLabel.h"

namespace engine::ui {

void Dropdown::Configure(const ConfigNode& fields) {
    Selectable::Configure(fields);
    options_ = fields.StringList("options");
    value_ = Fit(fields.Int("value", 0));
    fields.Reference("captionText", captionText_);
}

void Dropdown::Start() {
    RefreshShownValue();
}

int Dropdown::Fit(int value) const {
    if (options_.empty()) return 0;
    return std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    highlighted_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::SetValue(int value) {
    const int fitted = Fit(value);
    if (fitted == value_) return;
    value_ = fitted;
    RefreshShownValue();
    onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = Fit(value);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (!captionText_) return;
    captionText_->SetText(options_.empty() ? std::string() : options_[static_cast<size_t>(value_)]);
}

void Dropdown::SetCaptionText(TextLabel* label) {
    captionText_ = label;
    RefreshShownValue();
}

void Dropdown::Show() {
    if (!IsActive() || !IsInteractable() || options_.empty()) return;
    expanded_ = true;
    highlighted_ = value_;
}

void Dropdown::Hide() {
    expanded_ = false;
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::Button::Left) return;
    if (expanded_)
        Hide();
    else
        Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
    if (!expanded_) {
        Show();
        return;
    }
    Hide();
    SetValue(highlighted_);
}

void Dropdown::OnMove(AxisEventData& eventData) {
    if (!expanded_) {
        Selectable::OnMove(eventData);
        return;
    }
    // An open list keeps the selection on itself.
    if (eventData.moveDir == MoveDirection::Down) highlighted_ = Fit(highlighted_ + 1);
    if (eventData.moveDir == MoveDirection::Up) highlighted_ = Fit(highlighted_ - 1);
    eventData.used = true;
}

void Dropdown::OnDeselect(BaseEventData& eventData) {
    Hide();
    Selectable::OnDeselect(eventData);
}

HOLLOWMERE_REGISTER_COMPONENT(Dropdown)

}  // namespace engine::ui
