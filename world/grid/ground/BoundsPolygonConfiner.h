#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
class PolygonCollider2D;
}  // namespace engine

// Authored link between a scene's grid and the polygon that bounds the scene; nothing runs.
// Content: {"type": "BoundsPolygonConfiner", "sceneTilmapGrid": "<path>", "boundsCollider": "<path>"}.
class BoundsPolygonConfiner : public engine::Component {
public:
    engine::Ref<engine::GameObject> sceneTilmapGrid;
    engine::Ref<engine::PolygonCollider2D> boundsCollider;

    void Configure(const engine::ConfigNode& fields) override;
};
