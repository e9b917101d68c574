#include "core/ui/JoysticAutoChooseUIElement.h"

#include "core/ui/InterfaceHelpers.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"

void JoysticAutoChooseUIElement::Start() {
    if (!behaviorRecord_) BaseSchedulerBehaviour::Start();
}

void JoysticAutoChooseUIElement::Run(float) {
    if (!InterfaceHelpers::IsGamepadInUse()) return;
    const engine::GameObject* selected = engine::ui::EventSystem::current().currentSelectedGameObject();
    if (selected && selected->GetComponent<engine::ui::Selectable>()) return;
    for (engine::ui::Selectable* selectable : engine::ui::Selectable::allSelectables()) {
        if (!selectable->IsInteractable()) continue;
        selectable->Select();
        engine::Log::Warning("Autochosen " + selectable->gameObject().name());
        return;
    }
    engine::Log::Warning("No selectable was chosen");
}

HOLLOWMERE_REGISTER_COMPONENT(JoysticAutoChooseUIElement)
