#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class InputMapper;

// The input service's on-screen controls: named regions of the screen that act as buttons of an
// action, or as a stick that drives two axes. A finger that lands on a control makes the touch
// controls (the custom controller) the last active one; lifting it releases what it held.
// Screen positions are in pixels, origin at the bottom left.
class TouchControls {
public:
    explicit TouchControls(InputMapper& mapper) : mapper_(mapper) {}

    // A button region: held while a finger rests on it.
    void AddButton(std::string name, const Rect& area, std::string action);
    // A stick: a finger that lands inside the circle pushes the axes by its offset from the
    // centre over the radius, each clamped to [-1, 1], until it is lifted (wherever it moves).
    void AddStick(std::string name, Vector2 centre, float radius, std::string horizontalAxis, std::string verticalAxis);
    bool RemoveControl(std::string_view name);
    // Told when a button becomes held (its first finger lands) and released (its last finger
    // goes); replaced by a later call, removed with the control.
    void SetButtonListener(std::string_view name, std::function<void(bool held)> listener);
    // Forgets every control and lifts every finger.
    void Clear();

    // Names of the controls under a screen point, in the order they were added.
    std::vector<std::string> ControlsAt(Vector2 point) const;
    bool IsOverControl(Vector2 point) const { return !ControlsAt(point).empty(); }

    // A finger lands or moves (the same call), or is lifted.
    void Touch(int finger, Vector2 point);
    void Lift(int finger);
    size_t FingersDown() const { return fingers_.size(); }

private:
    struct Control {
        std::string name;
        bool isStick = false;
        Rect area;
        std::string action;
        Vector2 centre;
        float radius = 0;
        std::string horizontalAxis, verticalAxis;
        std::function<void(bool)> listener;
        bool Contains(Vector2 point) const;
    };
    struct Finger {
        std::string control;  // the control it landed on; empty for none
        Vector2 at;
    };
    const Control* Find(std::string_view name) const;
    void Release(const Finger& finger);
    void Drive(const Control& control, Vector2 point);
    bool HeldByAnother(int finger, const std::string& control) const;

    InputMapper& mapper_;
    std::vector<Control> controls_;
    std::map<int, Finger> fingers_;
};

}  // namespace engine
