#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/render/TileBase.h"

namespace engine {
class GameObject;
class InvItemDefinition;
class Tilemap;
}  // namespace engine

namespace BrindleMark::NPC {

// A villager's decorative garden: plants that look as if they grow with the calendar, and
// watered soil on rainy and snowy days, set once before the scene's first frame.
// Content: {"type": "OyaGardenController", "plantPrefab": "<template>",
//   "pseudoPlantInfos": [{"pos": [x, y], "itemDefinition": "Parsnip Seeds"}],
//   "wateredPlantsTilemap": "<path>", "wateredTiles": [{"pos": [x, y, z], "tile": "<tile asset>"}]}
class OyaGardenController : public engine::Component {
public:
    struct PseudoPlantInfo {
        engine::Vector2Int pos;
        const engine::InvItemDefinition* itemDefinition = nullptr;
    };
    struct WateredTiles {
        engine::Vector3Int pos;
        engine::TilePtr tile;
    };

    std::string plantPrefab;
    std::vector<PseudoPlantInfo> pseudoPlantInfos;
    engine::Ref<engine::Tilemap> wateredPlantsTilemap;
    std::vector<WateredTiles> wateredTiles;
    engine::Ref<engine::GameObject> cropParentTransform;

    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void InitializeOyaPseudoPlants();
};

}  // namespace BrindleMark::NPC
