#include "platform/ui/ExecuteEvents.h"

namespace engine::ui {
namespace {

PointerEventData MakeData(GameObject* target) {
    PointerEventData data;
    data.pointerPress = target;
    return data;
}

}  // namespace

void PointerEvents::Down(GameObject* target) {
    PointerEventData data = MakeData(target);
    ExecuteEvents::Execute(target, data, &IPointerDownHandler::OnPointerDown);
}

void PointerEvents::Up(GameObject* target) {
    PointerEventData data = MakeData(target);
    ExecuteEvents::Execute(target, data, &IPointerUpHandler::OnPointerUp);
}

void PointerEvents::Enter(GameObject* target) {
    PointerEventData data = MakeData(target);
    ExecuteEvents::Execute(target, data, &IPointerEnterHandler::OnPointerEnter);
}

void PointerEvents::Exit(GameObject* target) {
    PointerEventData data = MakeData(target);
    ExecuteEvents::Execute(target, data, &IPointerExitHandler::OnPointerExit);
}

void PointerEvents::Click(GameObject* target) {
    PointerEventData data = MakeData(target);
    ExecuteEvents::Execute(target, data, &IPointerClickHandler::OnPointerClick);
}

void PointerEvents::Press(GameObject* target) {
    const Ref<GameObject> object(target);
    Enter(object.get());
    Down(object.get());
    Up(object.get());
    Click(object.get());
    Exit(object.get());
}

}  // namespace engine::ui
