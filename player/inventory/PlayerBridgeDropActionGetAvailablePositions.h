#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/inventory/IDropActionGetAvailablePositions.h"

namespace engine {
class CameraProjection;
}

namespace BrindleMark::Bridge {

// The free cells near the player where a dropped item may lie (cells whose record allows
// dropping). Sits on the player's object; the drag-end handlers call the statics directly.
class PlayerBridgeDropActionGetAvailablePositions : public engine::Component, public IDropActionGetAvailablePositions {
public:
    static constexpr float MIN_DROP_RADIUS = 1.5f;
    static constexpr float MAX_DROP_RADIUS = 2.5f;
    static constexpr float DROP_RADIUS_STEP = 0.1f;
    static constexpr int DIRECTIONS = 10;

    // Tries ten evenly spaced directions from a random start; the first that yields points wins.
    std::vector<engine::Vector3> GetAvailableDropPositions(const engine::CameraProjection* camera) override;
    static std::vector<engine::Vector3> GetAvailableDropPositionsFromPlayerPosition(
        const engine::CameraProjection* camera);
    // The points along the screen direction from the player towards fromPositionOnScreen,
    // nearest radius first.
    static std::vector<engine::Vector3> GetAvailableDropPositions(const engine::Vector3& fromPositionOnScreen,
                                                                  const engine::CameraProjection* camera);
    // The world offset of one radius towards the screen point; zero on the player's own point.
    static engine::Vector2 DropPosition(const engine::Vector3& fromPositionOnScreen, float dropRadius,
                                        const engine::CameraProjection* camera);
};

}  // namespace BrindleMark::Bridge
