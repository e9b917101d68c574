/*
 * Converts directions to names and back through one table. Parsing takes a whole decimal number or
 * a name in any letter case, and gives nullopt for the rest.
 */
#include "core/types/Direction.h"

#include <charconv>
#include <utility>

namespace {

constexpr std::pair<Direction, std::string_view> kDirections[] = {
    {Direction::None, "None"}, {Direction::Up, "Up"},       {Direction::Down, "Down"},
    {Direction::Left, "Left"}, {Direction::Right, "Right"},
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Folds only A to Z, independent of locale, which is enough for the table's names: "uP"
    // matches "Up".
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

}  // namespace

std::string_view DirectionToString(Direction direction) {
    for (const auto& [value, name] : kDirections)
        if (value == direction) return name;
    return {};
}

std::optional<Direction> TryParseDirection(std::string_view text) {
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Text such as "1x" stops before its end, so it goes on to the name search; a whole number
    // that matches no direction does not.
    if (!text.empty() && error == std::errc() && end == text.data() + text.size()) {
        for (const auto& [value, name] : kDirections)
            if (static_cast<int32_t>(value) == number) return value;
        return std::nullopt;
    }
    for (const auto& [value, name] : kDirections)
        if (SameIgnoringCase(name, text)) return value;
    return std::nullopt;
}
