#pragma once

#include <vector>

#include "core/types/Season.h"
#include "platform/render/AnimatedTile.h"

// An animated tile whose frames are the clock's season's. The asset is shared by all its
// cells, so they all animate with the season of the latest request.
class SeasonAnimatedTile : public engine::AnimatedTile {
public:
    // "spring", "summer", "autumn", "winter": lists of frames, and the animated tile's fields.
    void Configure(const engine::ConfigNode& fields) override;
    void GetTileData(const engine::Vector3Int& position, engine::Tilemap& tilemap, engine::TileData& tileData) override;

    const std::vector<engine::SpriteRef>& FramesFor(Season season) const;

    std::vector<engine::SpriteRef> spring, summer, autumn, winter;
};
