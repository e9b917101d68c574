#pragma once

#include "core/events/Event.h"
#include "core/types/Direction.h"
#include "platform/engine/Object.h"
#include "world/buildables/IMulticellularFacing.h"
#include "world/buildables/savers/BuildableItemWithSaveData.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

// A multi-cell object with one authored variant per facing; the manager applies the facing
// once, when it places or rebuilds the object, and saves it in the object's record.
// Its other state (a chest's items, a machine's work) rides in its sub-saver, when it has one.
// Content fields: those of BuildableItemBase, and the paths "left", "right", "up", "down" (the
// variants), "chopColliderLeft", "chopColliderRight", "chopColliderUp", "chopColliderDown", and
// "authoredDirection" (the facing of an object authored in a scene, applied unless the manager
// gave it one).
class BuildableRotatableMulticellularItem : public BuildableItemWithSaveData, public IMulticellularFacing {
public:
    engine::Ref<engine::GameObject> left, right, up, down;
    engine::Ref<engine::Collider2D> chopColliderLeft, chopColliderRight, chopColliderUp, chopColliderDown;
    // Raised after every ApplyDirection.
    Event<> DirectionChanged;

    Direction GetDirection() const override { return direction; }
    // Only the facing's variant is active and only its removal collider enabled; None shows none.
    void ApplyDirection(Direction facing) override;

    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;

    Direction authoredDirection = Direction::None;

protected:
    Direction direction = Direction::None;
};
