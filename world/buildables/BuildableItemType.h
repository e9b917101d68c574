#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/inventory/InvTypeNames.h"

// The kinds of placed object. The names enter saved keys (building interiors) and text keys,
// and the numbers enter saved records: never rename or renumber a member.
enum class BuildableItemType : int32_t {
#define HOLLOWMERE_BUILDABLE_TYPE(name, value) name = value,
#include "world/buildables/BuildableItemType.inc"
#undef HOLLOWMERE_BUILDABLE_TYPE
};

// The member's name; empty for a number that names no member.
std::string_view BuildableItemTypeToString(BuildableItemType type);
bool IsBuildableItemTypeMember(BuildableItemType type);
// A member by exact name or by its number in decimal; none for anything else.
std::optional<BuildableItemType> TryParseBuildableItemType(std::string_view text);

// What queries by purpose look for.
enum class BuildableItemPurpose : int32_t {
    Building = 0,
    SleepingItem = 1,
    Other = 2,
    BuildableCanBeChangedDependingOnNeighbours = 3,
    GrowableItem = 4,
};

std::string_view BuildableItemPurposeToString(BuildableItemPurpose purpose);
std::optional<BuildableItemPurpose> TryParseBuildableItemPurpose(std::string_view text);

template <>
inline constexpr std::string_view engine::inv::EnumTypeName<BuildableItemType> = "BuildableItemType";
template <>
inline constexpr std::string_view engine::inv::EnumTypeName<BuildableItemPurpose> = "BuildableItemPurpose";

// Lets item attributes hold a kind by member name.
bool InvParseEnum(std::string_view text, BuildableItemType& out);
