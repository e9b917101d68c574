#pragma once

#include "core/types/Direction.h"

// The facing of a rotatable placed item, kept by the item's own state.
class IRotatableInteractableItem {
public:
    virtual ~IRotatableInteractableItem() = default;
    virtual Direction RotationDirection() const = 0;
    virtual void SetRotationDirection(Direction direction) = 0;
};
