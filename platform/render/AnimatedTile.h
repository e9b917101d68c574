#pragma once

#include <vector>

#include "platform/render/TileBase.h"

namespace engine {

// A tile that plays its frames in a loop, at a speed drawn per cell between the two bounds.
class AnimatedTile : public TileBase {
public:
    // "frames" (list of "Sheet/Sprite"), "minSpeed", "maxSpeed", "startTime", "colliderType".
    void Configure(const ConfigNode& fields) override;
    // The first frame as the cell's sprite, white.
    void GetTileData(const Vector3Int& position, Tilemap& tilemap, TileData& tileData) override;
    bool GetTileAnimationData(const Vector3Int& position, Tilemap& tilemap, TileAnimationData& data) override;

    std::vector<SpriteRef> m_AnimatedSprites;
    float m_MinSpeed = 1;
    float m_MaxSpeed = 1;
    float m_AnimationStartTime = 0;
    TileColliderType m_TileColliderType = TileColliderType::None;
};

}  // namespace engine
