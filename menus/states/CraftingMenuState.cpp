/*
 * Fills the crafting screen's panel and close button from the config and registers the component;
 * DisplayPanelMenuState does the opening and closing.
 */
#include "menus/states/CraftingMenuState.h"

#include "platform/engine/Content.h"

namespace BrindleMark::Menu {

void CraftingMenuState::Configure(const engine::ConfigNode& fields) {
    fields.Reference("craftingDisplayPanel", craftingDisplayPanel);
    fields.Reference("closeButton", closeButton);
}

HOLLOWMERE_REGISTER_COMPONENT(CraftingMenuState)

}  // namespace BrindleMark::Menu
