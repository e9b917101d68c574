#pragma once

#include "platform/render/TileBase.h"

namespace engine {

// A tile that shows one sprite in one colour.
class Tile : public TileBase {
public:
    // "sprite" ("Sheet/Sprite"), "color", "colliderType" ("None", "Sprite", "Grid").
    void Configure(const ConfigNode& fields) override;
    void GetTileData(const Vector3Int& position, Tilemap& tilemap, TileData& tileData) override;

    SpriteRef sprite;
    Color color = Color::white();
    TileColliderType colliderType = TileColliderType::Sprite;
};

}  // namespace engine
