/*
 * Fills the confirmation dialog's references from its config node; no click handlers are attached
 * here, so the buttons do nothing until a user adds them.
 */
#include "menus/states/AreUsureMenu.h"

#include "platform/engine/Content.h"

namespace BrindleMark::Menu {

void AreUsureMenu::Configure(const engine::ConfigNode& fields) {
    fields.Reference("text", text);
    fields.Reference("redButtonText", redButtonText);
    fields.Reference("greenButtonText", greenButtonText);
    fields.Reference("redButton", redButton);
    fields.Reference("greenButton", greenButton);
}

HOLLOWMERE_REGISTER_COMPONENT(AreUsureMenu)

}  // namespace BrindleMark::Menu
