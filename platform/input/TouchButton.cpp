/*
 * Keeps a button in the mapper's touch controls while the component is enabled and passes its ups
 * and downs to listeners. Register adds the area with the action of the target element and has the
 * controls report to Tell; Unregister removes both under the same ControlName.
 */
#include "platform/input/TouchButton.h"

#include "platform/engine/Concat.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/input/InputMapper.h"

namespace engine {

void TouchButton::Configure(const ConfigNode& fields) {
    targetElementId_ = fields.Int("targetElementId", 0);
    const std::vector<float> area = fields.FloatList("area");
    // A list of any other length leaves the area as it was.
    if (area.size() == 4) area_ = Rect{area[0], area[1], area[2], area[3]};
}

std::string TouchButton::ControlName() const {
    return Concat("TouchButton#", GetInstanceID());
}

void TouchButton::OnEnable() {
    Register();
}

void TouchButton::OnDisable() {
    Unregister();
}

void TouchButton::Register() {
    TouchControls& touch = InputMapper::Get().touch();
    touch.AddButton(ControlName(), area_, InputMapper::Get().TouchElementAction(targetElementId_));
    // The callback checks the reference at each call, so it does nothing once the button is gone.
    const Ref<TouchButton> self(this);
    touch.SetButtonListener(ControlName(), [self](bool held) {
        if (TouchButton* button = self.get()) button->Tell(held);
    });
    registered_ = true;
}

void TouchButton::Unregister() {
    if (!registered_) return;
    registered_ = false;
    InputMapper::Get().touch().RemoveControl(ControlName());
}

void TouchButton::SetTargetElementId(int id) {
    targetElementId_ = id;
    if (!registered_) return;
    // The action is handed over in Register, so a new element needs a fresh registration.
    Unregister();
    Register();
}

int TouchButton::AddButtonDownListener(Listener listener) {
    listeners_.push_back({nextId_, true, std::move(listener)});
    return nextId_++;
}

int TouchButton::AddButtonUpListener(Listener listener) {
    listeners_.push_back({nextId_, false, std::move(listener)});
    return nextId_++;
}

void TouchButton::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void TouchButton::Tell(bool down) {
    // Works on a copy, as a listener may add or remove listeners while being called.
    const std::vector<Entry> listeners = listeners_;
    for (const Entry& e : listeners)
        if (e.down == down) e.call();
}

HOLLOWMERE_REGISTER_COMPONENT(TouchButton)

}  // namespace engine
