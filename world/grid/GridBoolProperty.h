#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class GridBoolProperty : int32_t {
    Diggable = 0,
    CanDropItem = 1,
    CanPlaceFurniture = 2,
    IsPath = 3,
    IsNPCobstacle = 4,
    NoProperty = 5,
};

std::string_view GridBoolPropertyToString(GridBoolProperty property);
// The member named exactly so.
std::optional<GridBoolProperty> TryParseGridBoolProperty(std::string_view name);
