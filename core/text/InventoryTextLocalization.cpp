#include "core/text/InventoryTextLocalization.h"

#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"

namespace BrindleMark {

std::string InventoryTextLocalization::GetText(std::string_view keyName) const {
    return TextCatalog::Manager::GetText(keyName);
}

void InventoryTextLocalization::OnEnable() {
    engine::InvTextLocalizer::Install(this);
}

void InventoryTextLocalization::OnDisable() {
    engine::InvTextLocalizer::Uninstall(this);
}

void InventoryTextLocalization::OnDestroy() {
    engine::InvTextLocalizer::Uninstall(this);
}

HOLLOWMERE_REGISTER_COMPONENT(InventoryTextLocalization)

}  // namespace BrindleMark
