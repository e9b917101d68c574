/*
 * Converts body sections to and from text through one table, whose order must match the enum's
 * values.
 */
#include "player/customisation/CustomisationSection.h"

#include <array>

namespace BrindleMark::Customisation {

namespace {
constexpr std::array<std::string_view, 8> kNames = {"Skin",     "Hair",  "Eyes",  "Shirt",
                                                    "Trousers", "Boots", "Count", "None"};
}

std::string_view ToString(CustomisationSection section) {
    const auto index = static_cast<size_t>(section);
    return index < kNames.size() ? kNames[index] : std::string_view("None");
}

// Matching is case-sensitive. "Count" and "None" parse too, so a caller that needs a real section
// must check the range.
std::optional<CustomisationSection> TryParseCustomisationSection(std::string_view text) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == text) return static_cast<CustomisationSection>(i);
    return std::nullopt;
}

}  // namespace BrindleMark::Customisation
