#include "world/light/SeasonSpriteTile.h"

#include "platform/engine/Content.h"
#include "platform/render/TileAssets.h"
#include "world/time/TimeManager.h"

HOLLOWMERE_REGISTER_TILE(SeasonSpriteTile)

Season CurrentVisualSeason() {
    const TimeManager* clock = TimeManager::Instance();
    return clock ? clock->Season() : Season::Spring;
}

void SeasonSpriteTile::Configure(const engine::ConfigNode& fields) {
    spring = engine::Sprites::Find(fields.String("spring"));
    summer = engine::Sprites::Find(fields.String("summer"));
    autumn = engine::Sprites::Find(fields.String("autumn"));
    winter = engine::Sprites::Find(fields.String("winter"));
}

const engine::SpriteRef& SeasonSpriteTile::SpriteFor(Season season) const {
    switch (season) {
        case Season::Summer:
            return summer;
        case Season::Autumn:
            return autumn;
        case Season::Winter:
            return winter;
        default:
            return spring;
    }
}

void SeasonSpriteTile::GetTileData(const engine::Vector3Int& /*position*/, engine::Tilemap& /*tilemap*/,
                                   engine::TileData& tileData) {
    tileData.sprite = SpriteFor(CurrentVisualSeason());
}
