#pragma once

#include "platform/engine/Component.h"
#include "player/movement/MovementInfo.h"

// Drives the character's animators without the input: publishes its own record every frame.
class PlayerAnimationTest : public engine::Component {
public:
    void Update() override;

    MovementInfo movementInfo;
};
