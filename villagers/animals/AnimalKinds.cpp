/*
 * Converts species and sexes to and from their names through two constant tables, which both
 * directions share, so a name that is written can be read back.
 */
#include "villagers/animals/AnimalKinds.h"

#include <array>
#include <utility>

namespace {

// A new species needs a row here as well as its enum member, or it turns into an empty text and
// cannot be parsed.
constexpr std::array<std::pair<AnimalType, std::string_view>, 3> kTypes{
    {{AnimalType::Chicken, "Chicken"}, {AnimalType::Cow, "Cow"}, {AnimalType::Pig, "Pig"}}};
constexpr std::array<std::pair<Sex, std::string_view>, 3> kSexes{
    {{Sex::Male, "Male"}, {Sex::Female, "Female"}, {Sex::Any, "Any"}}};

template <class T, size_t N>
std::string_view NameOf(const std::array<std::pair<T, std::string_view>, N>& table, T value) {
    for (const auto& [member, name] : table)
        if (member == value) return name;
    // A value without a row gives an empty view, not an error.
    return {};
}

template <class T, size_t N>
std::optional<T> ValueOf(const std::array<std::pair<T, std::string_view>, N>& table, std::string_view text) {
    // The match is exact and case-sensitive: "Cow" is found, "cow" gives nullopt.
    for (const auto& [member, name] : table)
        if (name == text) return member;
    return std::nullopt;
}

}  // namespace

std::string_view ToString(AnimalType type) {
    return NameOf(kTypes, type);
}
std::string_view ToString(Sex sex) {
    return NameOf(kSexes, sex);
}
std::optional<AnimalType> TryParseAnimalType(std::string_view text) {
    return ValueOf(kTypes, text);
}
std::optional<Sex> TryParseSex(std::string_view text) {
    return ValueOf(kSexes, text);
}
