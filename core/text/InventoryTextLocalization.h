#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"

namespace BrindleMark {

// The inventory framework's text hook: its menus and item-action buttons ask for their
// captions by key name.
class InventoryTextLocalization : public engine::Component {
public:
    std::string GetText(std::string_view keyName) const;
};

}  // namespace BrindleMark
