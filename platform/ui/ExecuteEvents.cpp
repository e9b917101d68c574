#include "platform/ui/ExecuteEvents.h"

#include "platform/ui/EventSystem.h"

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

namespace {

PointerEventData DragData(GameObject* target, Vector2 screenPoint) {
    PointerEventData data = MakeData(target);
    data.position = screenPoint;
    data.pointerDrag = target;
    data.dragging = true;
    data.pointerCurrentRaycast = PointerEvents::ObjectUnderPointer(screenPoint);
    return data;
}

}  // namespace

GameObject* PointerEvents::ObjectUnderPointer(Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    EventSystem::current().RaycastAll(screenPoint, hits);
    for (const RaycastResult& hit : hits)
        if (GameObject* object = hit.gameObject.get()) return object;
    return nullptr;
}

void PointerEvents::BeginDrag(GameObject* target, Vector2 screenPoint) {
    PointerEventData data = DragData(target, screenPoint);
    ExecuteEvents::Execute(target, data, &IBeginDragHandler::OnBeginDrag);
}

void PointerEvents::MoveDrag(GameObject* target, Vector2 screenPoint) {
    PointerEventData data = DragData(target, screenPoint);
    ExecuteEvents::Execute(target, data, &IDragHandler::OnDrag);
}

namespace {

GameObject* FinishDrag(GameObject* target, PointerEventData& data) {
    const Ref<GameObject> under(data.pointerCurrentRaycast);
    if (GameObject* drop = under.get()) ExecuteEvents::Execute(drop, data, &IDropHandler::OnDrop);
    data.pointerCurrentRaycast = under.get();
    data.dragging = false;
    ExecuteEvents::Execute(target, data, &IEndDragHandler::OnEndDrag);
    return under.get();
}

}  // namespace

GameObject* PointerEvents::EndDrag(GameObject* target, Vector2 screenPoint) {
    PointerEventData data = DragData(target, screenPoint);
    return FinishDrag(target, data);
}

void PointerEvents::DragOnto(GameObject* target, GameObject* onto, Vector2 screenPoint) {
    const Ref<GameObject> object(target);
    const Ref<GameObject> destination(onto);
    PointerEventData data = MakeData(object.get());
    data.position = screenPoint;
    data.pointerDrag = object.get();
    data.dragging = true;
    data.pointerCurrentRaycast = destination.get();
    ExecuteEvents::Execute(object.get(), data, &IBeginDragHandler::OnBeginDrag);
    ExecuteEvents::Execute(object.get(), data, &IDragHandler::OnDrag);
    data.pointerCurrentRaycast = destination.get();
    FinishDrag(object.get(), data);
}

GameObject* PointerEvents::DragTo(GameObject* target, Vector2 screenPoint) {
    const Ref<GameObject> object(target);
    BeginDrag(object.get(), screenPoint);
    MoveDrag(object.get(), screenPoint);
    return EndDrag(object.get(), screenPoint);
}

}  // namespace engine::ui
