#pragma once

#include <cstdint>

#include "platform/engine/Math.h"

// A target cell of villager schedules and routes.
class GridCoordinate {
public:
    int32_t x = 0;
    int32_t y = 0;

    GridCoordinate() = default;
    GridCoordinate(int32_t x_, int32_t y_);

    explicit operator engine::Vector2() const;
    explicit operator engine::Vector2Int() const;
    explicit operator engine::Vector3() const;
    explicit operator engine::Vector3Int() const;

    bool operator==(const GridCoordinate&) const = default;
};
