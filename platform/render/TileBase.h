#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/Sprite.h"

namespace engine {

class ConfigNode;
class Tilemap;

enum class TileColliderType { None, Sprite, Grid };

// What a tile tells its tilemap about one cell.
struct TileData {
    SpriteRef sprite;
    Color color = Color::white();
    TileColliderType colliderType = TileColliderType::None;
};

struct TileAnimationData {
    std::vector<SpriteRef> animatedSprites;
    float animationSpeed = 1;
    float animationStartTime = 0;
};

// A tile asset. One asset is shared by every cell it is painted on; the tilemap asks it for
// a cell's data whenever it builds that cell (painting, refreshing, the scene's load).
class TileBase {
public:
    virtual ~TileBase() = default;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Reads the asset's authored fields (everything but "type").
    virtual void Configure(const ConfigNode& /*fields*/) {}
    virtual void GetTileData(const Vector3Int& position, Tilemap& tilemap, TileData& tileData);
    // False when the tile does not animate.
    virtual bool GetTileAnimationData(const Vector3Int& position, Tilemap& tilemap, TileAnimationData& data);
    // Which cells to rebuild when this one changes; by default the cell itself.
    virtual void RefreshTile(const Vector3Int& position, Tilemap& tilemap);

private:
    std::string name_;
};

using TilePtr = std::shared_ptr<TileBase>;

// "colliderType" of a tile asset's fields: "None", "Sprite" or "Grid"; otherwise the fallback.
TileColliderType ReadColliderType(const ConfigNode& fields, TileColliderType fallback);

}  // namespace engine
