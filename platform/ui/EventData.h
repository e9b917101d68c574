#pragma once

#include "platform/engine/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

enum class MoveDirection { Left, Up, Right, Down, None };

// What an interface event carries to its handlers.
struct BaseEventData {
    // Set by a handler that consumed the event.
    bool used = false;
    GameObject* selectedObject = nullptr;
};

struct PointerEventData : BaseEventData {
    enum class Button { Left, Right, Middle };
    Vector2 position{};
    Button button = Button::Left;
    int pointerId = -1;
    int clickCount = 1;
    // The object that received the pointer down of the current press, if any.
    GameObject* pointerPress = nullptr;
    // While dragging: the object the drag began on, and the topmost object under the pointer
    // (none over empty screen).
    GameObject* pointerDrag = nullptr;
    GameObject* pointerCurrentRaycast = nullptr;
    bool dragging = false;
};

struct AxisEventData : BaseEventData {
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace engine::ui
