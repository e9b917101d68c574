#include "core/text/InventoryTextLocalization.h"

#include "core/constants/Constants.h"
#include "core/text/TextCatalogManager.h"
#include "platform/engine/Content.h"

namespace BrindleMark {

std::string InventoryTextLocalization::GetText(std::string_view keyName) const {
    return TextCatalog::Manager::GetText(keyName);
}

std::string InventoryTextLocalization::GetItemName(std::string_view itemName) const {
    const auto [found, key] =
        TextCatalog::Manager::TryToWordID(Constants::GetInventoryItemNameIDForLocalisationService(itemName));
    return found ? TextCatalog::Manager::GetText(key) : std::string();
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
