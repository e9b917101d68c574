#include "world/grid/GridProperty.h"

GridProperty::GridProperty(const GridCoordinate& coordinate, GridBoolProperty property, bool value)
    : gridCoordinate(coordinate), gridBoolProperty(property), gridBoolValue(value) {}
