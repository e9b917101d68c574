#pragma once

#include "core/types/Direction.h"
#include "platform/engine/Math.h"

namespace engine {
class InvItem;
}

// What placing asks of the player's grid cursor: the cell under it, that cell's world origin,
// the rotation chosen for a rotatable item, and the item in the player's hands.
class IGridCursor {
public:
    virtual ~IGridCursor() = default;
    virtual engine::Vector3Int GetGridPositionForCursor() const = 0;
    // The lower-left corner of the cursor's cell.
    virtual engine::Vector3 GetWorldPositionForGridCursor() const = 0;
    // None for items that do not rotate.
    virtual Direction GridRotationDirection() const = 0;
    // None when the hands are empty.
    virtual const engine::InvItem* HeldItem() const = 0;
};
