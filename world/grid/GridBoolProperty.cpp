#include "world/grid/GridBoolProperty.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<GridBoolProperty, std::string_view>, 6> kNames{{
    {GridBoolProperty::Diggable, "Diggable"},
    {GridBoolProperty::CanDropItem, "CanDropItem"},
    {GridBoolProperty::CanPlaceFurniture, "CanPlaceFurniture"},
    {GridBoolProperty::IsPath, "IsPath"},
    {GridBoolProperty::IsNPCobstacle, "IsNPCobstacle"},
    {GridBoolProperty::NoProperty, "NoProperty"},
}};

}  // namespace

std::string_view GridBoolPropertyToString(GridBoolProperty property) {
    for (const auto& [value, name] : kNames)
        if (value == property) return name;
    return {};
}

std::optional<GridBoolProperty> TryParseGridBoolProperty(std::string_view name) {
    for (const auto& [value, text] : kNames)
        if (text == name) return value;
    return std::nullopt;
}
