/*
 * Fills the shop menu's panel and close button references from its configuration and registers the
 * component.
 */
#include "menus/states/ShopMenuState.h"

#include "platform/engine/Content.h"

namespace BrindleMark::Menu {

void ShopMenuState::Configure(const engine::ConfigNode& fields) {
    fields.Reference("shopDisplayPanel", shopDisplayPanel);
    fields.Reference("closeButton", closeButton);
}

HOLLOWMERE_REGISTER_COMPONENT(ShopMenuState)

}  // namespace BrindleMark::Menu
