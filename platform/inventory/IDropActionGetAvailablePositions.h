#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace engine {
class CameraProjection;
}

namespace BrindleMark::Bridge {

// Where an item leaving an inventory may land: the framework's drop takes this from the item
// user's object and places the item at one of the points, picked uniformly; none, no drop.
class IDropActionGetAvailablePositions {
public:
    virtual ~IDropActionGetAvailablePositions() = default;
    virtual std::vector<engine::Vector3> GetAvailableDropPositions(const engine::CameraProjection* mainCamera) = 0;
};

}  // namespace BrindleMark::Bridge
