#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// Draws a line through a list of world points. Headless it keeps the points, for tests and for
// game code that reads them back.
class LineRenderer : public Component {
public:
    // "positions" (a list of [x, y] or [x, y, z]), "startWidth", "endWidth", "color",
    // "sortingLayerName", "sortingOrder".
    void Configure(const ConfigNode& fields) override;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing keeps the points there are and adds points at the origin; a negative count is 0.
    void SetPositionCount(int count);
    // Index outside 0..count-1: the origin, and an error in the log.
    Vector3 GetPosition(int index) const;
    // Index outside 0..count-1: ignored, with an error in the log.
    void SetPosition(int index, const Vector3& position);
    // Sets the first min(count, positions) points; the count stays.
    void SetPositions(const std::vector<Vector3>& positions);
    const std::vector<Vector3>& positions() const { return positions_; }

    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color color = Color::white();
    int sortingLayerID = 0;
    int sortingOrder = 0;

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
