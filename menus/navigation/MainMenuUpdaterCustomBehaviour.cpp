/*
 * Hides the item description panel each time the step is executed, through one reference bound by
 * name; if that reference is not set, the step does nothing.
 */
#include "menus/navigation/MainMenuUpdaterCustomBehaviour.h"

#include "items/screens/ItemDescriptionLocalized.h"
#include "platform/engine/Content.h"

namespace BrindleMark::Navigation {

void MainMenuUpdaterCustomBehaviour::Configure(const engine::ConfigNode& fields) {
    fields.Reference("itemDescriptionLocalized", itemDescriptionLocalized);
}

void MainMenuUpdaterCustomBehaviour::Execute() {
    if (itemDescriptionLocalized) itemDescriptionLocalized->ForceToDisableDescriptionPanel();
}

HOLLOWMERE_REGISTER_COMPONENT(MainMenuUpdaterCustomBehaviour)

}  // namespace BrindleMark::Navigation
