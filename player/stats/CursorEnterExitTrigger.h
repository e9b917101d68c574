#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/EventInterfaces.h"
#include "player/stats/ICursorEnterExitTriggerHandler.h"

namespace BrindleMark::UI {

// Relays the pointer entering and leaving its interface element to its handler; without one
// it stays silent.
class CursorEnterExitTrigger : public engine::Component,
                               public engine::ui::IPointerEnterHandler,
                               public engine::ui::IPointerExitHandler {
public:
    void Init(ICursorEnterExitTriggerHandler* handler) { controller = handler; }
    ICursorEnterExitTriggerHandler* Controller() const { return controller; }

    void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;

private:
    ICursorEnterExitTriggerHandler* controller = nullptr;
};

}  // namespace BrindleMark::UI
