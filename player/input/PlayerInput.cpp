#include "player/input/PlayerInput.h"

#include "core/events/EventHandler.h"
#include "platform/engine/Content.h"
#include "platform/input/InputMapper.h"
#include "player/movement/MovementInfo.h"

void PlayerInput::Init(Player* player, MovementInfo* movementInfo,
                       BrindleMark::Menu::MenuStateMachine* menuStateMachine) {
    m_player = player;
    m_movementInfo = movementInfo;
    m_menuStateMachine = menuStateMachine;
}

engine::InputMapper& PlayerInput::MapperPlayer() {
    if (!m_mapperPlayer) m_mapperPlayer = &engine::InputMapper::Get();
    return *m_mapperPlayer;
}

int PlayerInput::LastActiveControllerType() {
    return static_cast<int>(engine::InputMapper::Get().GetLastActiveControllerType());
}

void PlayerInput::ResetMovement() {
    if (!m_movementInfo) return;
    m_movementInfo->xInput = 0;
    m_movementInfo->yInput = 0;
    m_movementInfo->isWalking = false;
    m_movementInfo->isRunning = false;
    m_movementInfo->isIdle = true;
    m_movementInfo->holding = false;
}

void PlayerInput::DisablePlayerInputAndResetMovement() {
    DisablePlayerInput();
    ResetMovement();
    if (m_movementInfo) EventHandler::CallMovementEvent(*m_movementInfo);
}

void PlayerInput::SetVibration(float motorLevel, float duration) {
    auto& mapper = engine::InputMapper::Get();
    if (mapper.GetLastActiveControllerType() != engine::ControllerType::Joystick) return;
    mapper.SetVibration(0, motorLevel, duration);
    mapper.SetVibration(1, motorLevel, duration);
}

HOLLOWMERE_REGISTER_COMPONENT(PlayerInput)
