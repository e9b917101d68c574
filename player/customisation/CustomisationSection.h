#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace BrindleMark::Customisation {

// A body section of the character's look; Skin..Boots index the look's form and colour arrays.
enum class CustomisationSection : int32_t {
    Skin = 0,
    Hair = 1,
    Eyes = 2,
    Shirt = 3,
    Trousers = 4,
    Boots = 5,
    Count = 6,
    None = 7
};

inline constexpr int SECTION_COUNT = static_cast<int>(CustomisationSection::Count);

std::string_view ToString(CustomisationSection section);
std::optional<CustomisationSection> TryParseCustomisationSection(std::string_view text);

}  // namespace BrindleMark::Customisation
