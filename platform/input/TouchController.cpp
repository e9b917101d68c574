/*
 * Passes the component's enabled state on to InputMapper's mouse blocking, sending a call only
 * when the wanted state differs from the last one sent.
 */
#include "platform/input/TouchController.h"

#include "platform/engine/Content.h"
#include "platform/input/InputMapper.h"

namespace engine {

void TouchController::Configure(const ConfigNode& fields) {
    disableMouse_ = fields.Bool("disableMouseInputWhenEnabled", false);
}

void TouchController::OnEnable() {
    Block(disableMouse_);
}

void TouchController::OnDisable() {
    Block(false);
}

void TouchController::SetDisableMouseInputWhenEnabled(bool disable) {
    disableMouse_ = disable;
    // While disabled the new setting is just stored; OnEnable applies it.
    if (isActiveAndEnabled()) Block(disable);
}

void TouchController::Block(bool block) {
    if (block == blocking_) return;
    blocking_ = block;
    InputMapper::Get().BlockMouseInput(block);
}

HOLLOWMERE_REGISTER_COMPONENT(TouchController)

}  // namespace engine
