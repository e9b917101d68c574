#pragma once

#include <vector>

#include "core/save/SerializableVectors.h"

// A placed piece whose look depends on which of its grid neighbours hold pieces (fences, roads,
// the gate in a fence).
class IBuildableChangingDependingOnNeighbors {
public:
    virtual ~IBuildableChangingDependingOnNeighbors() = default;
    // The neighbours may repeat; a repeat changes nothing.
    virtual void SetSpriteForBuildable(const std::vector<IBuildableChangingDependingOnNeighbors*>& neighbours) = 0;
    virtual std::vector<Vector3IntSerializable> GetAllBuildableCells() = 0;
    virtual Vector3IntSerializable GetMainCell() const = 0;
};
