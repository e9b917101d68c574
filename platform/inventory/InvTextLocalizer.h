#pragma once

#include <string>
#include <string_view>

namespace engine {

// The hook through which the framework gets its texts (item names, descriptions, screen
// labels). The game installs one; without it, a key is its own text.
class InvTextLocalizer {
public:
    virtual ~InvTextLocalizer();
    virtual std::string GetText(std::string_view key) const = 0;
    // An item's displayed name; empty when there is none (the caller shows the item's own name).
    virtual std::string GetItemName(std::string_view itemName) const { return GetText(itemName); }

    // The installed localizer (null: none). An uninstalled one is never called again.
    static void Install(const InvTextLocalizer* localizer);
    static void Uninstall(const InvTextLocalizer* localizer);
    static const InvTextLocalizer* Current();
    static std::string Localize(std::string_view key);
    // Without a localizer, the name itself.
    static std::string LocalizeItemName(std::string_view itemName);
};

}  // namespace engine
