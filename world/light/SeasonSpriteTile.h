#pragma once

#include "core/types/Season.h"
#include "platform/render/TileBase.h"

// A tile that shows the sprite of the clock's season (spring without a running clock).
class SeasonSpriteTile : public engine::TileBase {
public:
    // "spring", "summer", "autumn", "winter": sprites ("Sheet/Sprite").
    void Configure(const engine::ConfigNode& fields) override;
    void GetTileData(const engine::Vector3Int& position, engine::Tilemap& tilemap, engine::TileData& tileData) override;

    const engine::SpriteRef& SpriteFor(Season season) const;

    engine::SpriteRef spring, summer, autumn, winter;
};

// The season the seasonal visuals show now: the clock's, or spring without a running clock.
Season CurrentVisualSeason();
