#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Content.h"

namespace engine::ui {

namespace {

float Clamp01(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

void Scrollbar::Configure(const ConfigNode& fields) {
    Selectable::Configure(fields);
    value_ = Clamp01(fields.Float("value", value_));
    SetSize(fields.Float("size", size_));
    SetNumberOfSteps(fields.Int("numberOfSteps", numberOfSteps_));
    const std::string direction = fields.String("direction", "BottomToTop");
    if (direction == "LeftToRight")
        direction_ = Direction::LeftToRight;
    else if (direction == "RightToLeft")
        direction_ = Direction::RightToLeft;
    else if (direction == "TopToBottom")
        direction_ = Direction::TopToBottom;
    else
        direction_ = Direction::BottomToTop;
}

void Scrollbar::SetValue(float value) {
    const float clamped = Clamp01(value);
    if (clamped == value_) return;
    value_ = clamped;
    onValueChanged.Invoke(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    value_ = Clamp01(value);
}

void Scrollbar::SetSize(float size) {
    size_ = Clamp01(size);
}

float Scrollbar::StepSize() const {
    return numberOfSteps_ > 1 ? 1.0f / static_cast<float>(numberOfSteps_ - 1) : 0.1f;
}

void Scrollbar::OnMove(AxisEventData& eventData) {
    if (!IsActive() || !IsInteractable()) {
        Selectable::OnMove(eventData);
        return;
    }
    const bool horizontal = !(direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom);
    const float sign = MoveAlongBar(eventData.moveDir, horizontal,
                                    direction_ == Direction::TopToBottom || direction_ == Direction::RightToLeft);
    if (sign == 0) {
        Selectable::OnMove(eventData);
        return;
    }
    SetValue(value_ + sign * StepSize());
    eventData.used = true;
}

HOLLOWMERE_REGISTER_COMPONENT(Scrollbar)

void Scrollbar::Step(int direction) {
    const float step = static_cast<float>(direction);
    SetValue(value_ + (numberOfSteps_ > 2 ? step / static_cast<float>(numberOfSteps_) : step));
}

}  // namespace engine::ui
