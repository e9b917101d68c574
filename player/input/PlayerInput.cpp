#include "player/input/PlayerInput.h"

#include "platform/engine/Content.h"
#include "platform/input/InputMapper.h"

int PlayerInput::LastActiveControllerType() {
    return static_cast<int>(engine::InputMapper::Get().GetLastActiveControllerType());
}

void PlayerInput::SetVibration(float motorLevel, float duration) {
    auto& mapper = engine::InputMapper::Get();
    if (mapper.GetLastActiveControllerType() != engine::ControllerType::Joystick) return;
    mapper.SetVibration(0, motorLevel, duration);
    mapper.SetVibration(1, motorLevel, duration);
}

HOLLOWMERE_REGISTER_COMPONENT(PlayerInput)
