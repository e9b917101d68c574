#include "core/ui/InterfaceHelpers.h"

#include "platform/input/InputMapper.h"

namespace InterfaceHelpers {

bool IsGamepadInUse() {
    return engine::InputMapper::Get().GetLastActiveControllerType() == engine::ControllerType::Joystick;
}

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (object) object->SetActive(active);
}

}  // namespace InterfaceHelpers
