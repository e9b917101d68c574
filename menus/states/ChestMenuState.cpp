/*
 * Fills the chest menu's references, the display panel and three closing buttons, from its config
 * node; this code attaches no handlers to the buttons.
 */
#include "menus/states/ChestMenuState.h"

#include "platform/engine/Content.h"

namespace BrindleMark::Menu {

void ChestMenuState::Configure(const engine::ConfigNode& fields) {
    fields.Reference("chestDisplayPanel", chestDisplayPanel);
    fields.Reference("closeButton", closeButton);
    fields.Reference("closeTakeAllButton", closeTakeAllButton);
    fields.Reference("closeCancelButton", closeCancelButton);
}

HOLLOWMERE_REGISTER_COMPONENT(ChestMenuState)

}  // namespace BrindleMark::Menu
