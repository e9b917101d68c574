#include "world/grid/GridCoordinate.h"

GridCoordinate::GridCoordinate(int32_t x_, int32_t y_) : x(x_), y(y_) {}

GridCoordinate::operator engine::Vector2() const {
    return {static_cast<float>(x), static_cast<float>(y)};
}

GridCoordinate::operator engine::Vector2Int() const {
    return {x, y};
}

GridCoordinate::operator engine::Vector3() const {
    return {static_cast<float>(x), static_cast<float>(y), 0.0f};
}

GridCoordinate::operator engine::Vector3Int() const {
    return {x, y, 0};
}
