#include "world/grid/ground/BoundsPolygonConfiner.h"

#include "platform/engine/Content.h"
#include "platform/physics/PolygonCollider2D.h"

HOLLOWMERE_REGISTER_COMPONENT(BoundsPolygonConfiner)

void BoundsPolygonConfiner::Configure(const engine::ConfigNode& fields) {
    fields.Reference("sceneTilmapGrid", sceneTilmapGrid);
    fields.Reference("boundsCollider", boundsCollider);
}
