#include "platform/ui/EventSystem.h"

#include "platform/engine/Log.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/ExecuteEvents.h"

namespace engine::ui {

EventSystem& EventSystem::current() {
    static EventSystem system;
    return system;
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    if (selecting_) {
        Log::Error("Attempting to select " + (selected ? selected->name() : std::string("nothing")) +
                   " while already selecting an object.");
        return;
    }
    if (selected_.get() == selected) return;
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{selecting_};
    selecting_ = true;
    BaseEventData data;
    data.selectedObject = selected;
    if (GameObject* old = selected_.get()) ExecuteEvents::Execute(old, data, &IDeselectHandler::OnDeselect);
    selected_ = selected;
    ExecuteEvents::Execute(selected_.get(), data, &ISelectHandler::OnSelect);
}

void EventSystem::Navigate(MoveDirection direction) {
    AxisEventData data;
    data.moveDir = direction;
    data.selectedObject = selected_.get();
    ExecuteEvents::Execute(selected_.get(), data, &IMoveHandler::OnMove);
}

void EventSystem::Submit() {
    BaseEventData data;
    data.selectedObject = selected_.get();
    ExecuteEvents::Execute(selected_.get(), data, &ISubmitHandler::OnSubmit);
}

}  // namespace engine::ui
