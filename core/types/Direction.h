#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A facing on the grid. The numbers are saved (a multi-cell object's facing rides in its record).
enum class Direction : int32_t {
    None = 0,
    Up = 1,
    Down = -1,
    Left = -2,
    Right = 2,
};

std::string_view DirectionToString(Direction direction);
// A member by name (letter case ignored) or by its number in decimal; none for anything else.
std::optional<Direction> TryParseDirection(std::string_view text);
