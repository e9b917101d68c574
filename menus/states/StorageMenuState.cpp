/*
 * Fills the storage menu's panel and close button references from its configuration and registers
 * the component.
 */
#include "menus/states/StorageMenuState.h"

#include "platform/engine/Content.h"

namespace BrindleMark::Menu {

void StorageMenuState::Configure(const engine::ConfigNode& fields) {
    fields.Reference("storageDisplayPanel", storageDisplayPanel);
    fields.Reference("closeButton", closeButton);
}

HOLLOWMERE_REGISTER_COMPONENT(StorageMenuState)

}  // namespace BrindleMark::Menu
