#pragma once

#include "platform/engine/Component.h"

// The player's input router; so far only the rumble and the controller type that world
// objects ask for.
class PlayerInput : public engine::Component {
public:
    // The input mapper's numbering: keyboard 0, mouse 1, gamepad 2, custom controller 20.
    static int LastActiveControllerType();

    // Both motors at motorLevel for duration seconds, only while a gamepad is in use.
    void SetVibration(float motorLevel, float duration);
};
