#include "platform/render/Tile.h"

#include "platform/engine/Content.h"
#include "platform/render/TileAssets.h"

namespace engine {

HOLLOWMERE_REGISTER_TILE(Tile)

TileColliderType ReadColliderType(const ConfigNode& fields, TileColliderType fallback) {
    const std::string text = fields.String("colliderType");
    if (text == "None") return TileColliderType::None;
    if (text == "Sprite") return TileColliderType::Sprite;
    if (text == "Grid") return TileColliderType::Grid;
    return fallback;
}

void Tile::Configure(const ConfigNode& fields) {
    sprite = Sprites::Find(fields.String("sprite"));
    color = fields.Colour("color", color);
    colliderType = ReadColliderType(fields, colliderType);
}

void Tile::GetTileData(const Vector3Int& /*position*/, Tilemap& /*tilemap*/, TileData& tileData) {
    tileData.sprite = sprite;
    tileData.color = color;
    tileData.colliderType = colliderType;
}

}  // namespace engine
