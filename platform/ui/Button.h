#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

// A control that runs its click listeners when pressed or submitted.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UiEvent<> onClick;

    // Runs the click listeners when the button is active and interactable; tests and scripts
    // press buttons with it. True when the listeners ran.
    bool Click();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
};

}  // namespace engine::ui
