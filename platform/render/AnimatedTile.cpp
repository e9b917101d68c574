#include "platform/render/AnimatedTile.h"

#include "platform/engine/Content.h"
#include "platform/engine/Random.h"
#include "platform/render/TileAssets.h"

namespace engine {

HOLLOWMERE_REGISTER_TILE(AnimatedTile)

void AnimatedTile::Configure(const ConfigNode& fields) {
    m_AnimatedSprites.clear();
    for (const std::string& path : fields.StringList("frames"))
        if (SpriteRef s = Sprites::Find(path)) m_AnimatedSprites.push_back(std::move(s));
    m_MinSpeed = fields.Float("minSpeed", m_MinSpeed);
    m_MaxSpeed = fields.Float("maxSpeed", m_MaxSpeed);
    if (m_MaxSpeed < m_MinSpeed) m_MaxSpeed = m_MinSpeed;
    m_AnimationStartTime = fields.Float("startTime", m_AnimationStartTime);
    m_TileColliderType = ReadColliderType(fields, m_TileColliderType);
}

void AnimatedTile::GetTileData(const Vector3Int& /*position*/, Tilemap& /*tilemap*/, TileData& tileData) {
    tileData.color = Color::white();
    if (!m_AnimatedSprites.empty()) {
        tileData.sprite = m_AnimatedSprites.front();
        tileData.colliderType = m_TileColliderType;
    }
}

bool AnimatedTile::GetTileAnimationData(const Vector3Int& /*position*/, Tilemap& /*tilemap*/, TileAnimationData& data) {
    if (m_AnimatedSprites.empty()) return false;
    data.animatedSprites = m_AnimatedSprites;
    data.animationSpeed = Random::Range(m_MinSpeed, m_MaxSpeed);
    data.animationStartTime = m_AnimationStartTime;
    return true;
}

}  // namespace engine
