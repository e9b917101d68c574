#include "core/types/SkillName.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 9> kSkillNames = {
    "Fishing", "Combat", "Mining", "Logging", "AnimalHusbandry", "Bartering", "Agronomy", "Cooking", "EnergyReserve"};
}  // namespace

std::string_view ToString(SkillName name) {
    const auto index = static_cast<size_t>(name);
    return index < kSkillNames.size() ? kSkillNames[index] : std::string_view{};
}

std::optional<SkillName> SkillNameFromString(std::string_view name) {
    for (size_t i = 0; i < kSkillNames.size(); ++i)
        if (kSkillNames[i] == name) return static_cast<SkillName>(i);
    return std::nullopt;
}

bool IsSkillName(int value) {
    return value >= 0 && static_cast<size_t>(value) < kSkillNames.size();
}
