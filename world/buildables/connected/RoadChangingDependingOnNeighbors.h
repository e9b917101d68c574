#pragma once

#include "world/buildables/connected/BuildableChangingDependingOnNeighbors.h"

// A road tile: joins its neighbours like a fence, but villagers walk over it.
class RoadChangingDependingOnNeighbors : public BuildableChangingDependingOnNeighbors {
public:
    void Start() override;
};
