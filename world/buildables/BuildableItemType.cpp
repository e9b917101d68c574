/*
 * Converts the two buildable enums to text and back through constant tables that pair each listed
 * value with its name. Both directions search the same table from the front, so what one writes
 * the other reads. Parsing tries a whole decimal number first and an exact name second; a miss
 * gives nullopt, while a value outside the table gives an empty name.
 */
#include "world/buildables/BuildableItemType.h"

#include <charconv>
#include <utility>

namespace {

constexpr std::pair<BuildableItemType, std::string_view> kTypes[] = {
#define HOLLOWMERE_BUILDABLE_TYPE(name, value) {BuildableItemType::name, #name},
#include "world/buildables/BuildableItemType.inc"
#undef HOLLOWMERE_BUILDABLE_TYPE
};

// Written by hand, unlike the table above: a purpose added to the enum but not here has no name
// and does not parse.
constexpr std::pair<BuildableItemPurpose, std::string_view> kPurposes[] = {
    {BuildableItemPurpose::Building, "Building"},
    {BuildableItemPurpose::SleepingItem, "SleepingItem"},
    {BuildableItemPurpose::Other, "Other"},
    {BuildableItemPurpose::BuildableCanBeChangedDependingOnNeighbours, "BuildableCanBeChangedDependingOnNeighbours"},
    {BuildableItemPurpose::GrowableItem, "GrowableItem"},
};

// The end check refuses leftovers: "12" gives 12, while "12a", " 12", "+12" and a number too big
// for int32_t give nullopt.
std::optional<int32_t> WholeDecimal(std::string_view text) {
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

template <class E, size_t N>
std::optional<E> ParseMember(const std::pair<E, std::string_view> (&table)[N], std::string_view text) {
    if (const auto number = WholeDecimal(text)) {
        for (const auto& [value, name] : table)
            if (static_cast<int32_t>(value) == *number) return value;
        // Numeric text is never retried as a name, so purpose "4" gives GrowableItem and "5" gives
        // nothing.
        return std::nullopt;
    }
    for (const auto& [value, name] : table)
        if (name == text) return value;
    return std::nullopt;
}

template <class E, size_t N>
std::string_view NameOf(const std::pair<E, std::string_view> (&table)[N], E member) {
    for (const auto& [value, name] : table)
        if (value == member) return name;
    return {};
}

}  // namespace

std::string_view BuildableItemTypeToString(BuildableItemType type) {
    return NameOf(kTypes, type);
}

bool IsBuildableItemTypeMember(BuildableItemType type) {
    // Works because an empty name is kept for values outside the table.
    return !BuildableItemTypeToString(type).empty();
}

std::optional<BuildableItemType> TryParseBuildableItemType(std::string_view text) {
    return ParseMember(kTypes, text);
}

std::string_view BuildableItemPurposeToString(BuildableItemPurpose purpose) {
    return NameOf(kPurposes, purpose);
}

std::optional<BuildableItemPurpose> TryParseBuildableItemPurpose(std::string_view text) {
    return ParseMember(kPurposes, text);
}

bool InvParseEnum(std::string_view text, BuildableItemType& out) {
    const auto parsed = TryParseBuildableItemType(text);
    // On failure out keeps the value the caller gave it.
    if (parsed) out = *parsed;
    return parsed.has_value();
}
