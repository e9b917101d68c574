/*
 * Draws watered cells on a tilemap, choosing a cell's tile by which of its eight neighbours are
 * watered too. Configure loads the tiles and Initialize supplies the grid and the table from
 * neighbour mask to tile index; until both have run, the lookup yields null tiles. Changing one
 * cell alters the masks around it, so connecting and removing both end by re-tiling the
 * neighbours. Those read their surroundings from the manager, so the cell's new state must be
 * stored there beforehand.
 */
#include "world/grid/ground/GridPropertiesWateringGround.h"

#include "platform/engine/Content.h"
#include "platform/render/Tilemap.h"
#include "world/grid/GridPropertiesManager.h"

HOLLOWMERE_REGISTER_COMPONENT(GridPropertiesWateringGround)

void GridPropertiesWateringGround::Configure(const engine::ConfigNode& fields) {
    wateredGround = GridPropertiesGround::ReadTileSet(fields, "wateredGround");
}

void GridPropertiesWateringGround::Initialize(GridPropertiesManager* manager, const std::array<uint8_t, 256>* table) {
    gridPropertiesManager = manager;
    tileToGetSpriteIndexDictionary = table;
}

void GridPropertiesWateringGround::DisplayWateredGround(const GridPropertyDetails& details, engine::Tilemap& tilemap) {
    if (IsGridSquareWateredCondition(details)) ConnectWateredGround(details, tilemap);
}

void GridPropertiesWateringGround::ConnectWateredGround(const GridPropertyDetails& details, engine::Tilemap& tilemap) {
    tilemap.SetTile({details.gridX, details.gridY, 0}, SetWateredTile(details.gridX, details.gridY));
    SetAdjacentTiles(details, tilemap);
}

engine::TilePtr GridPropertiesWateringGround::SetWateredTile(int32_t x, int32_t y) {
    const uint8_t mask = GridPropertiesGround::NeighbourMask(
        x, y, [this](int32_t nx, int32_t ny) { return IsGridSquareWatered(nx, ny); });
    if (!tileToGetSpriteIndexDictionary) return nullptr;
    // With only the cell above watered, the second of the eight offsets is set, the mask is
    // 01000000 in binary, and entry 64 of the table gives the index. An index beyond the loaded
    // tiles yields null.
    const size_t index = (*tileToGetSpriteIndexDictionary)[mask];
    return index < wateredGround.size() ? wateredGround[index] : nullptr;
}

void GridPropertiesWateringGround::SetAdjacentTiles(const GridPropertyDetails& details, engine::Tilemap& tilemap) {
    for (const auto& offset : GridPropertiesGround::ADJACENT_ORDER)
        SetTile(tilemap, details.gridX + offset[0], details.gridY + offset[1]);
}

void GridPropertiesWateringGround::SetTile(engine::Tilemap& tilemap, int32_t x, int32_t y) {
    adjacentGridPropertyDetails = gridPropertiesManager ? gridPropertiesManager->GetGridPropertyDetails(x, y) : nullptr;
    // A dry or unknown neighbour is left as it is; clearing a tile is left to RemoveWateredGround.
    if (!adjacentGridPropertyDetails || !IsGridSquareWateredCondition(*adjacentGridPropertyDetails)) return;
    adjTile = SetWateredTile(x, y);
    tilemap.SetTile({x, y, 0}, adjTile);
}

bool GridPropertiesWateringGround::IsGridSquareWatered(int32_t x, int32_t y) const {
    if (!gridPropertiesManager) return false;
    const auto details = gridPropertiesManager->GetGridPropertyDetails(x, y);
    return details && IsGridSquareWateredCondition(*details);
}

void GridPropertiesWateringGround::RemoveWateredGround(const GridPropertyDetails& details, engine::Tilemap& tilemap) {
    tilemap.SetTile({details.gridX, details.gridY, 0}, nullptr);
    SetAdjacentTiles(details, tilemap);
}
