#pragma once

#include "platform/engine/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

enum class MoveDirection { Left, Up, Right, Down, None };

// A move along a bar whose value grows rightwards or upwards (leftwards or downwards when
// reversed): +1 towards its maximum, -1 back, 0 for a move across it, which navigation takes.
inline float MoveAlongBar(MoveDirection move, bool horizontal, bool reversed) {
    float sign = 0;
    if (move == MoveDirection::Right && horizontal) sign = 1;
    if (move == MoveDirection::Left && horizontal) sign = -1;
    if (move == MoveDirection::Up && !horizontal) sign = 1;
    if (move == MoveDirection::Down && !horizontal) sign = -1;
    return reversed ? -sign : sign;
}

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
