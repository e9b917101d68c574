#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/UiEvent.h"

namespace engine {

// The framework's button of its screens: a submit (click, or the confirm press while selected)
// and a select callback, and the interactable flag of any control.
// Content: {"type": "InvActionButton", "interactable": true}
class InvActionButton : public ui::Button {
public:
    // The submit callbacks are the button's click listeners: one list, one order.
    ui::UiEvent<>& onSubmit() { return onClick; }
    // Runs each time the button becomes the current selection.
    ui::UiEvent<> onSelect;

    void OnSelect(ui::BaseEventData& eventData) override;
};

}  // namespace engine
