#pragma once

#include <optional>
#include <string_view>

enum class SkillName {
    Fishing = 0,
    Combat = 1,
    Mining = 2,
    Logging = 3,
    AnimalHusbandry = 4,
    Bartering = 5,
    Agronomy = 6,
    Cooking = 7,
    EnergyReserve = 8
};

// The member's name; empty for a value that is no member.
std::string_view ToString(SkillName name);
std::optional<SkillName> SkillNameFromString(std::string_view name);
// Whether the value is one of the members (a saved number may be any).
bool IsSkillName(int value);
