/*
 * Runs the base button's own selection handling first, then tells the onSelect listeners.
 */
#include "platform/inventory/InvActionButton.h"

#include "platform/engine/Content.h"

namespace engine {

void InvActionButton::OnSelect(ui::BaseEventData& eventData) {
    ui::Button::OnSelect(eventData);
    onSelect.Invoke();
}

HOLLOWMERE_REGISTER_COMPONENT(InvActionButton)

}  // namespace engine
