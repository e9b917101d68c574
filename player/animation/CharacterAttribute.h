#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The body parts that have their own animator; a member's name is also the name of that
// part's animator object.
enum class CharacterPartAnimator : int32_t { Base = 0, Tool = 1 };

// The clip variants a part can play; Count is the number of variants, not a variant.
enum class PartVariantType : int32_t {
    None = 0,
    Carry = 1,
    Hoe = 2,
    Pickaxe = 3,
    Axe = 4,
    Scythe = 5,
    WateringCan = 6,
    Seeds = 7,
    FishingRod = 8,
    Spear = 9,
    Sword = 10,
    Eating = 11,
    Count = 12,
};

std::string_view ToString(CharacterPartAnimator part);
std::string_view ToString(PartVariantType variant);
// A member by its name; none for any other text (Count included: it is no variant).
std::optional<CharacterPartAnimator> TryParseCharacterPartAnimator(std::string_view name);
std::optional<PartVariantType> TryParsePartVariantType(std::string_view name);

// A (body part, variant) pair: what the player asks the animators to play.
struct CharacterAttribute {
    CharacterPartAnimator characterPart = CharacterPartAnimator::Base;
    PartVariantType partVariantType = PartVariantType::None;

    CharacterAttribute() = default;
    CharacterAttribute(CharacterPartAnimator part, PartVariantType variant)
        : characterPart(part), partVariantType(variant) {}
    bool operator==(const CharacterAttribute&) const = default;
};
