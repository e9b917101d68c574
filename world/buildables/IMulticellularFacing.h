#pragma once

#include "core/types/Direction.h"

// A placed object with one variant per facing and a footprint per orientation; the manager
// applies the facing once when it places or rebuilds the object, and saves it in the record.
class IMulticellularFacing {
public:
    virtual ~IMulticellularFacing() = default;
    virtual Direction GetDirection() const = 0;
    virtual void ApplyDirection(Direction direction) = 0;
};
