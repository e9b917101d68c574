#pragma once

#include "world/grid/GridBoolProperty.h"
#include "world/grid/GridCoordinate.h"

// One authored value of one flag of one cell. Copies are deep: the coordinate is held by value.
class GridProperty {
public:
    GridCoordinate gridCoordinate;
    GridBoolProperty gridBoolProperty = GridBoolProperty::NoProperty;
    bool gridBoolValue = false;

    GridProperty() = default;
    GridProperty(const GridCoordinate& coordinate, GridBoolProperty property, bool value);

    bool operator==(const GridProperty&) const = default;
};
