#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/TileBase.h"
#include "world/grid/GridPropertyDetails.h"
#include "world/grid/ground/GridPropertiesGround.h"

namespace engine {
class Tilemap;
}
class GridPropertiesManager;

// Draws watered ground on the second overlay, joined like dug ground, with no seasons.
// Content: {"type": "GridPropertiesWateringGround", "wateredGround": [47 tile names] or a prefix}.
class GridPropertiesWateringGround : public engine::Component {
public:
    GridPropertiesGround::TileSet wateredGround;

    void Configure(const engine::ConfigNode& fields) override;

    void Initialize(GridPropertiesManager* manager, const std::array<uint8_t, 256>* table);

    void DisplayWateredGround(const GridPropertyDetails& details, engine::Tilemap& tilemap);
    void ConnectWateredGround(const GridPropertyDetails& details, engine::Tilemap& tilemap);
    engine::TilePtr SetWateredTile(int32_t x, int32_t y);
    void SetAdjacentTiles(const GridPropertyDetails& details, engine::Tilemap& tilemap);
    void SetTile(engine::Tilemap& tilemap, int32_t x, int32_t y);
    bool IsGridSquareWatered(int32_t x, int32_t y) const;
    static bool IsGridSquareWateredCondition(const GridPropertyDetails& details) {
        return details.daysSinceWatered >= 0;
    }
    void RemoveWateredGround(const GridPropertyDetails& details, engine::Tilemap& tilemap);

    // A day passes: rain waters a dug cell, otherwise a watered cell dries.
    static void AdvanceDay(GridPropertyDetails& details, bool rain);

private:
    const std::array<uint8_t, 256>* tileToGetSpriteIndexDictionary = nullptr;
    engine::Ref<GridPropertiesManager> gridPropertiesManager;
    std::shared_ptr<GridPropertyDetails> adjacentGridPropertyDetails;
    engine::TilePtr adjTile;
};

// Inline: the night calls it for every cell of every scene.
inline void GridPropertiesWateringGround::AdvanceDay(GridPropertyDetails& details, bool rain) {
    if (rain && details.daysSinceDug != -1)
        details.daysSinceWatered = 0;
    else if (details.daysSinceWatered >= 0)
        details.daysSinceWatered = -1;
}
