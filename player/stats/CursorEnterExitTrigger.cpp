/*
 * Passes pointer events to the handler last given to Init, with the trigger itself as argument so
 * that one handler can serve several triggers.
 */
#include "player/stats/CursorEnterExitTrigger.h"

#include "platform/engine/Content.h"

namespace BrindleMark::UI {

void CursorEnterExitTrigger::OnPointerEnter(engine::ui::PointerEventData&) {
    if (controller) controller->CursorEnter(*this);
}

void CursorEnterExitTrigger::OnPointerExit(engine::ui::PointerEventData&) {
    if (controller) controller->CursorExit(*this);
}

HOLLOWMERE_REGISTER_COMPONENT(CursorEnterExitTrigger)

}  // namespace BrindleMark::UI
