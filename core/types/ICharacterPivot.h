#pragma once

#include "platform/engine/Math.h"

// Something with a pivot that effects, popups and enemies aim at.
class ICharacterPivot {
public:
    virtual ~ICharacterPivot() = default;
    virtual engine::Vector3 GetCharacterPivotPosition() const = 0;
};
