/*
 * Converts body parts and clip variants to their member names and back. The names serve as more
 * than labels: they find animator objects, form registration keys and are read from resources, so
 * a changed spelling must be changed there as well.
 */
#include "player/animation/CharacterAttribute.h"

#include <array>
#include <utility>

namespace {

// Count is listed so that it has a text; the parser has to leave it out itself.
constexpr std::array<std::pair<PartVariantType, std::string_view>, 13> kVariantNames{{
    {PartVariantType::None, "None"},
    {PartVariantType::Carry, "Carry"},
    {PartVariantType::Hoe, "Hoe"},
    {PartVariantType::Pickaxe, "Pickaxe"},
    {PartVariantType::Axe, "Axe"},
    {PartVariantType::Scythe, "Scythe"},
    {PartVariantType::WateringCan, "WateringCan"},
    {PartVariantType::Seeds, "Seeds"},
    {PartVariantType::FishingRod, "FishingRod"},
    {PartVariantType::Spear, "Spear"},
    {PartVariantType::Sword, "Sword"},
    {PartVariantType::Eating, "Eating"},
    {PartVariantType::Count, "Count"},
}};

}  // namespace

std::string_view ToString(CharacterPartAnimator part) {
    switch (part) {
        case CharacterPartAnimator::Base:
            return "Base";
        case CharacterPartAnimator::Tool:
            return "Tool";
    }
    // Reached only by a number that is no member.
    return {};
}

std::string_view ToString(PartVariantType variant) {
    for (const auto& [v, name] : kVariantNames)
        if (v == variant) return name;
    return {};
}

std::optional<CharacterPartAnimator> TryParseCharacterPartAnimator(std::string_view name) {
    // Parts are listed by hand: a new one belongs here and in the switch above.
    for (const CharacterPartAnimator part : {CharacterPartAnimator::Base, CharacterPartAnimator::Tool})
        if (ToString(part) == name) return part;
    return std::nullopt;
}

std::optional<PartVariantType> TryParsePartVariantType(std::string_view name) {
    for (const auto& [v, n] : kVariantNames)
        if (v != PartVariantType::Count && n == name) return v;
    return std::nullopt;
}
