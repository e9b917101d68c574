/*
 * Names the two stats a character has and declares their conversions to and from text.
 */
#pragma once

#include <optional>
#include <string_view>

namespace BrindleMark::Stats {

enum class CharacterStatName { Health = 0, Energy = 1 };

std::string_view ToString(CharacterStatName name);
std::optional<CharacterStatName> CharacterStatNameFromString(std::string_view name);

}  // namespace BrindleMark::Stats
