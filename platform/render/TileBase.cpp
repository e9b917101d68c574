#include "platform/render/TileBase.h"

#include "platform/render/Tilemap.h"

namespace engine {

void TileBase::GetTileData(const Vector3Int& /*position*/, Tilemap& /*tilemap*/, TileData& /*tileData*/) {}

bool TileBase::GetTileAnimationData(const Vector3Int& /*position*/, Tilemap& /*tilemap*/, TileAnimationData& /*data*/) {
    return false;
}

void TileBase::RefreshTile(const Vector3Int& position, Tilemap& tilemap) {
    tilemap.RefreshTile(position);
}

}  // namespace engine
