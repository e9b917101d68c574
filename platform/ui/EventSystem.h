#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/EventData.h"

namespace engine::ui {

// One interface element under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    int sortingOrder = 0;
};

// The interface's current selection (the control a gamepad or keyboard acts on), and the
// navigation and submit input that act on it.
class EventSystem {
public:
    static EventSystem& current();

    // None when nothing is selected or the selected object was destroyed.
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the old selection, then selects the new one (none clears it). A change asked
    // for by a select or deselect handler while a change runs is refused with an error.
    void SetSelectedGameObject(GameObject* selected);
    bool alreadySelecting() const { return selecting_; }

    // Moves the selection along the selected control's navigation.
    void Navigate(MoveDirection direction);
    // Sends a submit (the confirm button) to the selected control.
    void Submit();

    // Every active graphic that takes ray casts (outside groups that let them through) and whose rectangle holds the
    // screen point (in pixels; screen-space canvases place their elements in pixels), topmost first: higher canvas
    // sorting orders first, then the later-drawn elements. The list is replaced.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;

private:
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace engine::ui
