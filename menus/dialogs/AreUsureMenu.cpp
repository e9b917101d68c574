#include "menus/dialogs/AreUsureMenu.h"

#include "platform/engine/Content.h"

namespace BrindleMark::Menus {

void AreUsureMenu::Configure(const engine::ConfigNode& fields) {
    fields.Reference("text", text);
    fields.Reference("redButtonText", redButtonText);
    fields.Reference("greenButtonText", greenButtonText);
    fields.Reference("redButton", redButton);
    fields.Reference("greenButton", greenButton);
}

HOLLOWMERE_REGISTER_COMPONENT(AreUsureMenu)

}  // namespace BrindleMark::Menus
