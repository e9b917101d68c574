#pragma once

#include "platform/engine/Math.h"

namespace BrindleMark {

// What the movement steps need of a character's 2D physics body. A user wraps
// its rigidbody in this; the steps read the position back after each request,
// so a body that moves only in its physics step is fine.
class ISteeringBody2D {
public:
    virtual ~ISteeringBody2D() = default;
    virtual engine::Vector2 GetPosition() const = 0;
    virtual void MovePosition(const engine::Vector2& position) = 0;
};

}  // namespace BrindleMark
