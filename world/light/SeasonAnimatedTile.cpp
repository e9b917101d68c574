#include "world/light/SeasonAnimatedTile.h"

#include "platform/engine/Content.h"
#include "platform/render/TileAssets.h"
#include "world/light/SeasonSpriteTile.h"

HOLLOWMERE_REGISTER_TILE(SeasonAnimatedTile)

namespace {

std::vector<engine::SpriteRef> ReadFrames(const engine::ConfigNode& fields, const std::string& key) {
    std::vector<engine::SpriteRef> frames;
    for (const std::string& path : fields.StringList(key))
        if (engine::SpriteRef s = engine::Sprites::Find(path)) frames.push_back(std::move(s));
    return frames;
}

}  // namespace

void SeasonAnimatedTile::Configure(const engine::ConfigNode& fields) {
    AnimatedTile::Configure(fields);
    spring = ReadFrames(fields, "spring");
    summer = ReadFrames(fields, "summer");
    autumn = ReadFrames(fields, "autumn");
    winter = ReadFrames(fields, "winter");
}

const std::vector<engine::SpriteRef>& SeasonAnimatedTile::FramesFor(Season season) const {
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

void SeasonAnimatedTile::GetTileData(const engine::Vector3Int& position, engine::Tilemap& tilemap,
                                     engine::TileData& tileData) {
    const std::vector<engine::SpriteRef>& frames = FramesFor(CurrentVisualSeason());
    tileData.sprite = frames.empty() ? nullptr : frames.front();
    m_AnimatedSprites = frames;
    AnimatedTile::GetTileData(position, tilemap, tileData);
}
