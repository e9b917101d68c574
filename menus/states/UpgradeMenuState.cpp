/*
 * Fills the upgrade menu's panel and close button references from its configuration and registers
 * the component.
 */
#include "menus/states/UpgradeMenuState.h"

#include "platform/engine/Content.h"

namespace BrindleMark::Menu {

void UpgradeMenuState::Configure(const engine::ConfigNode& fields) {
    fields.Reference("upgradeDispleayPanel", upgradeDispleayPanel);
    fields.Reference("closeButton", closeButton);
}

HOLLOWMERE_REGISTER_COMPONENT(UpgradeMenuState)

}  // namespace BrindleMark::Menu
