#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/engine/FindObjects.inl"
#include "platform/engine/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventInterfaces.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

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

namespace {

// A canvas group that lets rays through does so for everything beneath it.
bool BlocksRaycasts(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const auto* group = t->gameObject().GetComponent<CanvasGroup>();
        if (group && !group->blocksRaycasts()) return false;
    }
    return true;
}

}  // namespace

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const {
    results.clear();
    struct Hit {
        RaycastResult result;
        size_t drawn;
    };
    std::vector<Hit> hits;
    const auto graphics = FindObjectsOfType<Graphic>(false);
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic* graphic = graphics[i];
        if (!graphic->raycastTarget() || !BlocksRaycasts(graphic->gameObject())) continue;
        const Canvas* canvas = graphic->GetComponentInParent<Canvas>();
        const auto* rect = graphic->GetComponent<RectTransform>();
        if (!canvas || !rect || canvas->renderMode() == Canvas::RenderMode::WorldSpace) continue;
        const auto corners = rect->GetWorldCorners();
        const float xMin = std::min(corners[0].x, corners[2].x), xMax = std::max(corners[0].x, corners[2].x);
        const float yMin = std::min(corners[0].y, corners[2].y), yMax = std::max(corners[0].y, corners[2].y);
        if (screenPoint.x < xMin || screenPoint.x >= xMax || screenPoint.y < yMin || screenPoint.y >= yMax) continue;
        const Canvas* root = canvas->rootCanvas();
        hits.push_back({{&graphic->gameObject(), root ? root->sortingOrder() : canvas->sortingOrder()}, i});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.result.sortingOrder != b.result.sortingOrder) return a.result.sortingOrder > b.result.sortingOrder;
        return a.drawn > b.drawn;
    });
    for (auto& hit : hits) results.push_back(std::move(hit.result));
}

}  // namespace engine::ui
