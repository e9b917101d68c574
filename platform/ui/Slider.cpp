#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Content.h"

namespace engine::ui {

void Slider::Configure(const ConfigNode& fields) {
    Selectable::Configure(fields);
    minValue_ = fields.Float("minValue", 0);
    maxValue_ = fields.Float("maxValue", 1);
    if (std::isnan(minValue_)) minValue_ = 0;
    if (std::isnan(maxValue_)) maxValue_ = 1;
    if (maxValue_ < minValue_) std::swap(minValue_, maxValue_);
    wholeNumbers_ = fields.Bool("wholeNumbers", false);
    const std::string direction = fields.String("direction", "LeftToRight");
    if (direction == "RightToLeft")
        direction_ = Direction::RightToLeft;
    else if (direction == "BottomToTop")
        direction_ = Direction::BottomToTop;
    else if (direction == "TopToBottom")
        direction_ = Direction::TopToBottom;
    else
        direction_ = Direction::LeftToRight;
    value_ = Fit(fields.Float("value", minValue_));
}

float Slider::Fit(float value) const {
    if (std::isnan(value)) return minValue_;
    float fitted = std::clamp(value, minValue_, maxValue_);
    if (wholeNumbers_) fitted = std::round(fitted);
    return fitted;
}

void Slider::SetValue(float value) {
    const float fitted = Fit(value);
    if (fitted == value_) return;
    value_ = fitted;
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Fit(value);
}

void Slider::SetRange(float minValue, float maxValue) {
    if (std::isnan(minValue) || std::isnan(maxValue)) return;
    if (maxValue < minValue) std::swap(minValue, maxValue);
    minValue_ = minValue;
    maxValue_ = maxValue;
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetValue(value_);
}

float Slider::normalizedValue() const {
    const float range = maxValue_ - minValue_;
    return range > 0 ? (value_ - minValue_) / range : 0.0f;
}

float Slider::StepSize() const {
    return wholeNumbers_ ? 1.0f : (maxValue_ - minValue_) * 0.1f;
}

void Slider::OnMove(AxisEventData& eventData) {
    if (!IsActive() || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    const bool horizontal = direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft;
    const float sign = MoveAlongBar(eventData.moveDir, horizontal,
                                    direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom);
    if (sign == 0) {
        Selectable::OnMove(eventData);
        return;
    }
    SetValue(value_ + sign * StepSize());
    eventData.used = true;
}

HOLLOWMERE_REGISTER_COMPONENT(Slider)

}  // namespace engine::ui
