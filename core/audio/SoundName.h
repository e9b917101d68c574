#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The game's sounds, numbered by kind in blocks; authored data stores the numbers.
enum class SoundName : int32_t {
#define HOLLOWMERE_SOUND(name, value) name = value,
#include "core/audio/SoundName.inc"
#undef HOLLOWMERE_SOUND
};

// The member's name; empty for a number that names no member.
std::string_view SoundNameToString(SoundName sound);
bool IsSoundNameMember(SoundName sound);
// A member by name (letter case ignored) or by its number in decimal.
std::optional<SoundName> TryParseSoundName(std::string_view text);
