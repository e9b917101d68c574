/*
 * Turns finger positions into button and axis values on the InputMapper. A finger is bound to a
 * control by name when it lands, and its later moves drive that control through Touch until it is
 * lifted or slides off a button. Names tie fingers_ to controls_, so a control must still be in
 * the list when its fingers are released. Several fingers may share one control, which Lift lets
 * go of only with the last of them.
 */
#include "platform/input/TouchControls.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/input/InputMapper.h"

namespace engine {

bool TouchControls::Control::Contains(Vector2 point) const {
    if (!isStick) return area.Contains(point);
    // The edge counts as inside; comparing squares avoids a square root.
    const float dx = point.x - centre.x, dy = point.y - centre.y;
    return dx * dx + dy * dy <= radius * radius;
}

// Reusing a name replaces the old control and its listener, and puts the new one last, so it wins
// where areas overlap.
void TouchControls::AddButton(std::string name, const Rect& area, std::string action) {
    RemoveControl(name);
    Control control;
    control.name = std::move(name);
    control.area = area;
    control.action = std::move(action);
    controls_.push_back(std::move(control));
}

void TouchControls::AddStick(std::string name, Vector2 centre, float radius, std::string horizontalAxis,
                             std::string verticalAxis) {
    // Written as a negation so that NaN is refused too. Returning before RemoveControl keeps an
    // existing control of that name.
    if (!(radius > 0)) {
        Log::Error("Touch stick " + name + " needs a radius above 0");
        return;
    }
    RemoveControl(name);
    Control control;
    control.name = std::move(name);
    control.isStick = true;
    control.centre = centre;
    control.radius = radius;
    control.horizontalAxis = std::move(horizontalAxis);
    control.verticalAxis = std::move(verticalAxis);
    controls_.push_back(std::move(control));
}

bool TouchControls::RemoveControl(std::string_view name) {
    // Release looks the control up by name, so the fingers go first, while it is still in
    // controls_.
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        if (it->second.control == name) {
            Release(it->second);
            it = fingers_.erase(it);
        } else {
            ++it;
        }
    }
    const auto before = controls_.size();
    std::erase_if(controls_, [name](const Control& c) { return c.name == name; });
    return controls_.size() != before;
}

void TouchControls::Clear() {
    for (const auto& [id, finger] : fingers_) Release(finger);
    fingers_.clear();
    controls_.clear();
}

// A name that matches no control is ignored, so the button must be added first.
void TouchControls::SetButtonListener(std::string_view name, std::function<void(bool held)> listener) {
    for (Control& control : controls_)
        if (control.name == name) control.listener = std::move(listener);
}

std::vector<std::string> TouchControls::ControlsAt(Vector2 point) const {
    std::vector<std::string> names;
    for (const Control& control : controls_)
        if (control.Contains(point)) names.push_back(control.name);
    return names;
}

const TouchControls::Control* TouchControls::Find(std::string_view name) const {
    for (const Control& control : controls_)
        if (control.name == name) return &control;
    return nullptr;
}

// Skips the asking finger, so the answer is the same before and after its own entry is erased.
bool TouchControls::HeldByAnother(int finger, const std::string& control) const {
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [&](const auto& entry) { return entry.first != finger && entry.second.control == control; });
}

void TouchControls::Drive(const Control& control, Vector2 point) {
    if (!control.isStick) {
        mapper_.SetButton(control.action, true);
        return;
    }
    // With centre (100, 100) and radius 50, a finger at (125, 200) gives x 0.5 and y 2, cut to 1.
    // The axes are clamped separately, so a diagonal can reach (1, 1).
    const float x = std::clamp((point.x - control.centre.x) / control.radius, -1.0f, 1.0f);
    const float y = std::clamp((point.y - control.centre.y) / control.radius, -1.0f, 1.0f);
    if (!control.horizontalAxis.empty()) mapper_.SetAxis(control.horizontalAxis, x);
    if (!control.verticalAxis.empty()) mapper_.SetAxis(control.verticalAxis, y);
}

void TouchControls::Release(const Finger& finger) {
    const Control* control = finger.control.empty() ? nullptr : Find(finger.control);
    if (!control) return;
    if (control->isStick) {
        if (!control->horizontalAxis.empty()) mapper_.SetAxis(control->horizontalAxis, 0);
        if (!control->verticalAxis.empty()) mapper_.SetAxis(control->verticalAxis, 0);
    } else {
        mapper_.SetButton(control->action, false);
        if (control->listener) control->listener(false);
    }
}

void TouchControls::Touch(int finger, Vector2 point) {
    auto it = fingers_.find(finger);
    if (it == fingers_.end()) {
        // A finger belongs to the control it landed on; the last one added wins where they overlap.
        std::string landedOn;
        for (const Control& control : controls_)
            if (control.Contains(point)) landedOn = control.name;
        // False for a second finger on a held button, so its listener is not told again.
        const bool pressed = !landedOn.empty() && !HeldByAnother(finger, landedOn);
        it = fingers_.emplace(finger, Finger{landedOn, point}).first;
        mapper_.SetLastActiveController(ControllerType::Custom);
        if (const Control* landed = pressed ? Find(landedOn) : nullptr; landed && !landed->isStick && landed->listener)
            landed->listener(true);
    }
    it->second.at = point;
    const Control* control = it->second.control.empty() ? nullptr : Find(it->second.control);
    if (!control) return;
    // A button finger that slides off lets go of the button.
    if (!control->isStick && !control->Contains(point)) {
        const bool released = !HeldByAnother(finger, control->name);
        // The finger stays in fingers_ without a control, so sliding back does not press the
        // button again.
        it->second.control.clear();
        if (released) {
            mapper_.SetButton(control->action, false);
            if (control->listener) control->listener(false);
        }
        return;
    }
    Drive(*control, point);
}

void TouchControls::Lift(int finger) {
    const auto it = fingers_.find(finger);
    if (it == fingers_.end()) return;
    // Copied because erasing destroys the entry the iterator points to.
    const Finger lifted = it->second;
    fingers_.erase(it);
    if (!lifted.control.empty() && !HeldByAnother(finger, lifted.control)) Release(lifted);
}

}  // namespace engine
