#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/EventInterfaces.h"

namespace engine::ui {

// Delivers interface events to the components of one object that handle them.
class ExecuteEvents {
public:
    // Calls the handler on every active and enabled component of the object that implements it,
    // in component order. Returns how many handled it. A destroyed object gets nothing.
    template <class Handler, class Data>
    static int Execute(GameObject* target, Data& eventData, void (Handler::*method)(Data&)) {
        if (!IsAlive(target) || !target->activeInHierarchy()) return 0;
        std::vector<Ref<Component>> receivers;
        for (const auto& c : target->components())
            if (dynamic_cast<Handler*>(c.get()) && c->IsAlive() && c->isActiveAndEnabled())
                receivers.emplace_back(c.get());
        int handled = 0;
        for (const Ref<Component>& c : receivers) {
            if (!c || !c->isActiveAndEnabled()) continue;  // an earlier handler may have removed it
            (dynamic_cast<Handler*>(c.get())->*method)(eventData);
            ++handled;
        }
        return handled;
    }

    template <class Handler>
    static bool CanHandle(const GameObject* target) {
        if (!IsAlive(target)) return false;
        for (const auto& c : target->components())
            if (dynamic_cast<Handler*>(c.get()) && c->IsAlive() && c->isActiveAndEnabled()) return true;
        return false;
    }
};

// The pointer as tests and input scripts drive it: each call sends one event to the object.
class PointerEvents {
public:
    static void Down(GameObject* target);
    static void Up(GameObject* target);
    static void Enter(GameObject* target);
    static void Exit(GameObject* target);
    static void Click(GameObject* target);
    // A whole tap on the object: enter, down, up, click, exit.
    static void Press(GameObject* target);

    // A whole drag of the object from its press to the screen point: begin, one drag there,
    // the drop on the topmost object under the point (found by the interface's ray cast) and
    // the end on the dragged object. Returns the object under the point, or none.
    static GameObject* DragTo(GameObject* target, Vector2 screenPoint);
    // The steps, for callers that move the pointer across frames.
    static void BeginDrag(GameObject* target, Vector2 screenPoint);
    static void MoveDrag(GameObject* target, Vector2 screenPoint);
    static GameObject* EndDrag(GameObject* target, Vector2 screenPoint);
    // A whole drag of the object dropped onto another (none: over empty screen), the pointer
    // at the screen point.
    static void DragOnto(GameObject* target, GameObject* onto, Vector2 screenPoint = {});
    // The topmost interface object under the screen point, or none.
    static GameObject* ObjectUnderPointer(Vector2 screenPoint);
};

}  // namespace engine::ui
