#pragma once

namespace BrindleMark::Utils {

class PointerUpAndDownSensor;

// Told when an on-screen key is pressed, released or selected.
class IPointerUpAndDownListener {
public:
    virtual ~IPointerUpAndDownListener() = default;
    virtual void OnPointerDown(PointerUpAndDownSensor& sensor) = 0;
    virtual void OnPointerUp(PointerUpAndDownSensor& sensor) = 0;
    virtual void OnSelect(PointerUpAndDownSensor& sensor) = 0;
};

}  // namespace BrindleMark::Utils
