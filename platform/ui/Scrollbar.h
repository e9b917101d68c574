#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

// A bar whose handle stands at a value between 0 and 1 (1 at the top of a vertical bar).
// The number of steps tells callers how far one step moves it; the value itself is never snapped.
// Content: {"type": "Scrollbar", "value": 1, "size": 0.2, "numberOfSteps": 0, "direction": "BottomToTop"}
class Scrollbar : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UiEvent<float> onValueChanged;

    void Configure(const ConfigNode& fields) override;

    float value() const { return value_; }
    // Clamped to 0..1; listeners hear only a real change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float size() const { return size_; }
    void SetSize(float size);
    int numberOfSteps() const { return numberOfSteps_; }
    void SetNumberOfSteps(int steps) { numberOfSteps_ = steps < 0 ? 0 : steps; }
    Direction direction() const { return direction_; }
    // Moves by direction / numberOfSteps on a bar of more than two steps, else by a whole
    // direction (the value stays within 0..1).
    void Step(int direction);

    // A gamepad move along the bar's axis moves it one step (a tenth without steps); across the
    // axis the selection moves on as for any control.
    void OnMove(AxisEventData& eventData) override;

private:
    float StepSize() const;

    float value_ = 0;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    Direction direction_ = Direction::BottomToTop;
};

}  // namespace engine::ui
