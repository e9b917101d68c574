#include "core/ui/TouchUIHelpers.h"

#include "core/ui/InterfaceHelpers.h"
#include "platform/engine/Application.h"
#include "platform/engine/Content.h"

void TouchUIHelpers::Configure(const engine::ConfigNode& fields) {
    fields.ReferenceList("touchHelpers", touchHelpers);
}

void TouchUIHelpers::Start() {
    if (!engine::Application::isMobilePlatform()) {
        DisableAll();
        return;
    }
    if (!behaviorRecord_) BaseSchedulerBehaviour::Start();
    CheckUIhelpers();
}

void TouchUIHelpers::Run(float) {
    if (gameObject().activeInHierarchy()) CheckUIhelpers();
}

void TouchUIHelpers::CheckUIhelpers() {
    const bool show = !InterfaceHelpers::IsGamepadInUse();
    if (show == helpersEnabled) return;
    InterfaceHelpers::SetAllActive(touchHelpers, show);
    helpersEnabled = show;
}

void TouchUIHelpers::DisableAll() {
    InterfaceHelpers::SetAllActive(touchHelpers, false);
}

HOLLOWMERE_REGISTER_COMPONENT(TouchUIHelpers)
