#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/TileBase.h"
#include "world/grid/GridPropertyDetails.h"

namespace engine {
class Tilemap;
}
class GridPropertiesManager;

// Draws dug ground on the first overlay: each dug cell gets the one of 47 tiles that fits its
// dug neighbours, in the season's look. Content: {"type": "GridPropertiesGround",
// "dugGround": [47 tile names] or "<tile name prefix>" (prefix + 0..46), "autumnGround", "winterGround"}.
class GridPropertiesGround : public engine::Component {
public:
    static constexpr size_t TILE_COUNT = 47;
    using TileSet = std::vector<engine::TilePtr>;

    TileSet dugGround;
    TileSet autumnGround;
    TileSet winterGround;

    void Configure(const engine::ConfigNode& fields) override;

    void Initiailze(GridPropertiesManager* manager, const std::array<uint8_t, 256>* table);

    void DisplayDugGround(const GridPropertyDetails& details, engine::Tilemap& tilemap);
    void ConnectDugGround(const GridPropertyDetails& details, engine::Tilemap& tilemap);
    // The cell's own tile only, for a redraw of every cell, where each dug neighbour draws itself.
    void DrawDugTile(const GridPropertyDetails& details, engine::Tilemap& tilemap);
    // The tile for the cell from its dug neighbours; the cell's own state does not count.
    engine::TilePtr SetDugTile(int32_t x, int32_t y);
    void SetAdjacentTiles(const GridPropertyDetails& details, engine::Tilemap& tilemap);
    void SetTile(engine::Tilemap& tilemap, int32_t x, int32_t y);
    bool IsGridSquareDug(int32_t x, int32_t y) const;
    static bool IsGridSquareDugCondition(const GridPropertyDetails& details) { return details.daysSinceDug >= 0; }
    void RemoveDugGround(const GridPropertyDetails& details, engine::Tilemap& tilemap);

    const TileSet* CurrentDugGround() const { return currentDugGround; }

    // Reads a tile set field: a list of names, or a name prefix followed by the tile index.
    static TileSet ReadTileSet(const engine::ConfigNode& fields, const char* key);
    // The neighbour mask of a cell, up-left as bit 7 down to down-right as bit 0.
    template <class IsSet>
    static uint8_t NeighbourMask(int32_t x, int32_t y, IsSet&& isSet) {
        static constexpr int kOffsets[8][2] = {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}};
        uint8_t mask = 0;
        for (const auto& offset : kOffsets)
            mask = static_cast<uint8_t>((mask << 1) | (isSet(x + offset[0], y + offset[1]) ? 1 : 0));
        return mask;
    }
    // The order in which neighbours are re-tiled after a change.
    static constexpr int ADJACENT_ORDER[8][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {1, 1}, {-1, -1}, {-1, 1}, {1, -1}};

private:
    const TileSet& ChooseTileSet();
    engine::TilePtr TileAt(const TileSet* set, uint8_t mask) const;

    const TileSet* currentDugGround = &dugGround;
    const std::array<uint8_t, 256>* tileToGetSpriteIndexDictionary = nullptr;
    engine::Ref<GridPropertiesManager> gridPropertiesManager;
    std::shared_ptr<GridPropertyDetails> adjacentGridPropertyDetails;
    engine::TilePtr adjTile;
};
