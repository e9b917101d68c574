#pragma once

#include "platform/engine/Component.h"

struct MovementInfo;
class Player;
namespace engine {
class InputMapper;
}
namespace BrindleMark::Menu {
class MenuStateMachine;
}

// The player's input router: what the rest of the character asks of it so far, the input-off
// flag that tool uses, fades, sleeping and story steps share (the last writer wins), the
// movement part of the shared record, the rumble and the controller type.
class PlayerInput : public engine::Component {
public:
    // Once, by the player when it is created.
    void Init(Player* player, MovementInfo* movementInfo, BrindleMark::Menu::MenuStateMachine* menuStateMachine);

    // Player 0 of the input mapper.
    engine::InputMapper& MapperPlayer();

    // The input mapper's numbering: keyboard 0, mouse 1, gamepad 2, custom controller 20.
    static int LastActiveControllerType();

    bool PlayerInputIsDisabled() const { return m_playerInputIsDisabled; }
    void SetPlayerInputIsDisabled(bool disabled) { m_playerInputIsDisabled = disabled; }
    void EnablePlayerInput() { m_playerInputIsDisabled = false; }
    void DisablePlayerInput() { m_playerInputIsDisabled = true; }
    // The character stops: no input, not walking or running, idle, not holding.
    void ResetMovement();
    // Input off, ResetMovement, and the record published at once.
    void DisablePlayerInputAndResetMovement();

    // Both motors at motorLevel for duration seconds, only while a gamepad is in use.
    void SetVibration(float motorLevel, float duration);

    MovementInfo* movementInfo() const { return m_movementInfo; }

private:
    Player* m_player = nullptr;
    MovementInfo* m_movementInfo = nullptr;
    BrindleMark::Menu::MenuStateMachine* m_menuStateMachine = nullptr;
    engine::InputMapper* m_mapperPlayer = nullptr;
    bool m_playerInputIsDisabled = false;
};
