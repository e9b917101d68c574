#include "core/ui/JoystickUIHelpers.h"

#include "core/ui/InterfaceHelpers.h"
#include "platform/engine/Content.h"

void JoystickUIHelpers::Configure(const engine::ConfigNode& fields) {
    fields.ReferenceList("joystickButtonHelpers", joystickButtonHelpers);
}

void JoystickUIHelpers::Start() {
    // A start step run again must not register a second record.
    if (!behaviorRecord_) BaseSchedulerBehaviour::Start();
    CheckUIhelpers();
}

void JoystickUIHelpers::Run(float) {
    if (gameObject().activeInHierarchy()) CheckUIhelpers();
}

void JoystickUIHelpers::CheckUIhelpers() {
    const bool gamepad = InterfaceHelpers::IsGamepadInUse();
    if (gamepad == helpersEnabled) return;
    InterfaceHelpers::SetAllActive(joystickButtonHelpers, gamepad);
    helpersEnabled = gamepad;
}

HOLLOWMERE_REGISTER_COMPONENT(JoystickUIHelpers)
