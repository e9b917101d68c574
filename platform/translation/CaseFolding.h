#pragma once

#include <string>
#include <string_view>

namespace engine {

// Lower-cases UTF-8 text for comparisons that ignore letter case: ASCII, Latin-1, Latin
// Extended-A, Greek and basic Cyrillic letters, the scripts the game's texts use.
std::string FoldCase(std::string_view utf8);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace engine
