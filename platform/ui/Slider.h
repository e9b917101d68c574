#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

// A handle on a track standing at a value within [minValue, maxValue], whole numbers only when
// asked. A gamepad move along the track moves it one step: 1 with whole numbers, else a tenth of
// the range.
// Content: {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 1, "wholeNumbers": false,
//   "direction": "LeftToRight"}
class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    UiEvent<float> onValueChanged;

    void Configure(const ConfigNode& fields) override;

    float value() const { return value_; }
    // Clamped to the range (and rounded with whole numbers); listeners hear only a real change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    // A reversed pair is taken in order; the value is clamped into the new range, heard when it moves.
    void SetRange(float minValue, float maxValue);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    Direction direction() const { return direction_; }
    // The value as a fraction of the range, 0 when the range is empty.
    float normalizedValue() const;

    // Along the track the handle steps; across it the selection moves on as for any control.
    void OnMove(AxisEventData& eventData) override;

private:
    float Fit(float value) const;
    float StepSize() const;

    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
};

}  // namespace engine::ui
