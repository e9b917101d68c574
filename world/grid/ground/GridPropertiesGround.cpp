#include "world/grid/ground/GridPropertiesGround.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/scenes/SceneControllerManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "platform/render/TileAssets.h"
#include "platform/render/Tilemap.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/time/TimeManager.h"

HOLLOWMERE_REGISTER_COMPONENT(GridPropertiesGround)

GridPropertiesGround::TileSet GridPropertiesGround::ReadTileSet(const engine::ConfigNode& fields, const char* key) {
    TileSet set;
    if (!fields.Has(key)) return set;
    std::vector<std::string> names;
    if (fields.Child(key).Raw().is_string()) {
        const std::string prefix = fields.String(key);
        for (size_t i = 0; i < TILE_COUNT; ++i) names.push_back(prefix + std::to_string(i));
    } else {
        names = fields.StringList(key);
    }
    for (const std::string& name : names) set.push_back(engine::TileAssets::Load(name));
    if (set.size() != TILE_COUNT)
        engine::Log::Error(std::string("Ground tile set \"") + key + "\" holds " + std::to_string(set.size()) +
                           " tiles, not " + std::to_string(TILE_COUNT) +
                           "; cells needing a missing tile are left empty");
    return set;
}

void GridPropertiesGround::Configure(const engine::ConfigNode& fields) {
    dugGround = ReadTileSet(fields, "dugGround");
    autumnGround = ReadTileSet(fields, "autumnGround");
    winterGround = ReadTileSet(fields, "winterGround");
}

void GridPropertiesGround::Initiailze(GridPropertiesManager* manager, const std::array<uint8_t, 256>* table) {
    gridPropertiesManager = manager;
    tileToGetSpriteIndexDictionary = table;
}

const GridPropertiesGround::TileSet& GridPropertiesGround::ChooseTileSet() {
    const auto* scenes = SceneControllerManager::Instance();
    if (scenes && scenes->CurrentScene() == SceneName::BuildingRuntimeScene) {
        currentDugGround = &dugGround;
        return *currentDugGround;
    }
    if (const auto* clock = TimeManager::Instance()) {
        switch (clock->Season()) {
            case Season::Autumn:
                currentDugGround = &autumnGround;
                break;
            case Season::Winter:
                currentDugGround = &winterGround;
                break;
            case Season::Spring:
            case Season::Summer:
                currentDugGround = &dugGround;
                break;
            default:
                break;
        }
    }
    return *currentDugGround;
}

engine::TilePtr GridPropertiesGround::TileAt(const TileSet* set, uint8_t mask) const {
    if (!set || !tileToGetSpriteIndexDictionary) return nullptr;
    const size_t index = (*tileToGetSpriteIndexDictionary)[mask];
    return index < set->size() ? (*set)[index] : nullptr;
}

void GridPropertiesGround::DisplayDugGround(const GridPropertyDetails& details, engine::Tilemap& tilemap) {
    if (IsGridSquareDugCondition(details)) ConnectDugGround(details, tilemap);
}

void GridPropertiesGround::ConnectDugGround(const GridPropertyDetails& details, engine::Tilemap& tilemap) {
    DrawDugTile(details, tilemap);
    SetAdjacentTiles(details, tilemap);
}

void GridPropertiesGround::DrawDugTile(const GridPropertyDetails& details, engine::Tilemap& tilemap) {
    ChooseTileSet();
    tilemap.SetTile({details.gridX, details.gridY, 0}, SetDugTile(details.gridX, details.gridY));
}

engine::TilePtr GridPropertiesGround::SetDugTile(int32_t x, int32_t y) {
    const uint8_t mask = NeighbourMask(x, y, [this](int32_t nx, int32_t ny) { return IsGridSquareDug(nx, ny); });
    return TileAt(currentDugGround, mask);
}

void GridPropertiesGround::SetAdjacentTiles(const GridPropertyDetails& details, engine::Tilemap& tilemap) {
    for (const auto& offset : ADJACENT_ORDER) SetTile(tilemap, details.gridX + offset[0], details.gridY + offset[1]);
}

void GridPropertiesGround::SetTile(engine::Tilemap& tilemap, int32_t x, int32_t y) {
    adjacentGridPropertyDetails = gridPropertiesManager ? gridPropertiesManager->GetGridPropertyDetails(x, y) : nullptr;
    if (!adjacentGridPropertyDetails || !IsGridSquareDugCondition(*adjacentGridPropertyDetails)) return;
    adjTile = SetDugTile(x, y);
    tilemap.SetTile({x, y, 0}, adjTile);
}

bool GridPropertiesGround::IsGridSquareDug(int32_t x, int32_t y) const {
    if (!gridPropertiesManager) return false;
    const auto details = gridPropertiesManager->GetGridPropertyDetails(x, y);
    return details && IsGridSquareDugCondition(*details);
}

void GridPropertiesGround::RemoveDugGround(const GridPropertyDetails& details, engine::Tilemap& tilemap) {
    tilemap.SetTile({details.gridX, details.gridY, 0}, nullptr);
    SetAdjacentTiles(details, tilemap);
}
