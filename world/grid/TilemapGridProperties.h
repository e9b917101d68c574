#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/render/Tilemap.h"
#include "world/grid/GridBoolProperty.h"
#include "world/grid/GridProperty.h"
#include "world/grid/SO_GridProperties.h"

namespace engine {
class Transform;
}

// Names the grid asset of a scene or building interior from one of its tilemaps. Content:
// {"type": "TilemapGridProperties", "gridProperties": "Data/Maps/<Asset>", "tilemap": "<path>",
//  "gridBoolProperty": "Diggable"}. Only gridProperties is read while the game runs.
class TilemapGridProperties : public engine::Component {
public:
    std::shared_ptr<SO_GridProperties> gridProperties;
    engine::Ref<engine::Tilemap> tilemap;
    GridBoolProperty gridBoolProperty = GridBoolProperty::Diggable;

    void Configure(const engine::ConfigNode& fields) override;

    // One entry (cell, property, true) per painted cell, x in the outer loop; the tilemap's
    // bounds are shrunk to its painted cells first.
    static std::vector<GridProperty> GetGridPropertiesInRuntime(engine::Tilemap& tilemap, GridBoolProperty property);

    // The lowest origin over the tilemaps and the largest single tilemap's size, skipping the
    // tilemaps whose parent is excludedParent (null skips those without a parent).
    static void SetOriginAndSize(SO_GridProperties* asset, const engine::Transform* excludedParent,
                                 const std::vector<engine::Tilemap*>& tilemaps);
};
