#include "world/grid/TilemapGridProperties.h"

#include <algorithm>
#include <limits>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

HOLLOWMERE_REGISTER_COMPONENT(TilemapGridProperties)

void TilemapGridProperties::Configure(const engine::ConfigNode& fields) {
    const std::string path = fields.String("gridProperties");
    if (!path.empty()) {
        if (const auto text = engine::Content::LoadText(path))
            gridProperties = SO_GridProperties::FromJson(*text, path);
        else
            engine::Log::Error("Grid asset " + path + ": cannot be read");
    }
    fields.Reference("tilemap", tilemap);
    const std::string property = fields.String("gridBoolProperty", "Diggable");
    if (const auto parsed = TryParseGridBoolProperty(property))
        gridBoolProperty = *parsed;
    else
        engine::Log::Error("TilemapGridProperties: \"" + property + "\" is no grid property");
}

std::vector<GridProperty> TilemapGridProperties::GetGridPropertiesInRuntime(engine::Tilemap& tilemap,
                                                                            GridBoolProperty property) {
    std::vector<GridProperty> list;
    list.reserve(8000);
    tilemap.CompressBounds();
    const engine::BoundsInt bounds = tilemap.cellBounds();
    for (int x = bounds.xMin(); x < bounds.xMax(); ++x)
        for (int y = bounds.yMin(); y < bounds.yMax(); ++y)
            if (tilemap.HasTile({x, y, bounds.zMin()})) list.emplace_back(GridCoordinate(x, y), property, true);
    return list;
}

void TilemapGridProperties::SetOriginAndSize(SO_GridProperties* asset, const engine::Transform* excludedParent,
                                             const std::vector<engine::Tilemap*>& tilemaps) {
    if (!asset) return;
    asset->originX = asset->originY = std::numeric_limits<int32_t>::max();
    asset->gridWidth = asset->gridHeight = -1;
    for (engine::Tilemap* tilemap : tilemaps) {
        if (!tilemap || tilemap->transform().parent() == excludedParent) continue;
        const engine::BoundsInt bounds = tilemap->cellBounds();
        asset->originX = std::min(asset->originX, bounds.xMin());
        asset->originY = std::min(asset->originY, bounds.yMin());
        asset->gridWidth = std::max(asset->gridWidth, bounds.size.x);
        asset->gridHeight = std::max(asset->gridHeight, bounds.size.y);
    }
}
