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

    // The installed localizer (null: none). An uninstalled one is never called again.
    static void Install(const InvTextLocalizer* localizer);
    static void Uninstall(const InvTextLocalizer* localizer);
    static const InvTextLocalizer* Current();
    static std::string Localize(std::string_view key);
};

}  // namespace engine
