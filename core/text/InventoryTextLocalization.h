#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/inventory/InvTextLocalizer.h"

namespace BrindleMark {

// The inventory framework's text hook: its menus and item-action buttons ask for their
// captions by key name. Installed while enabled.
class InventoryTextLocalization : public engine::Component, public engine::InvTextLocalizer {
public:
    std::string GetText(std::string_view keyName) const override;
    // The item's text, quietly empty when the item has none.
    std::string GetItemName(std::string_view itemName) const override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace BrindleMark
