#include "platform/ui/Button.h"

#include "platform/engine/Content.h"

namespace engine::ui {

bool Button::Click() {
    if (!IsActive() || !IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::Button::Left) return;
    Click();
}

void Button::OnSubmit(BaseEventData&) {
    Click();
}

HOLLOWMERE_REGISTER_COMPONENT(Button)

}  // namespace engine::ui
