#pragma once

#include "platform/engine/Math.h"
#include "platform/ui/RectTransform.h"

// Puts interface rectangles at screen points. The root canvas's bottom-left corner is the
// screen's, and one canvas unit spans scaleFactor pixels; without a canvas, units are pixels.
class CanvasPlacement {
public:
    CanvasPlacement() = delete;

    // The world point on the rectangle's canvas that shows at the screen point.
    static engine::Vector3 ScreenPointToWorld(const engine::ui::RectTransform& rect,
                                              const engine::Vector3& screenPoint);

    // Moves the rectangle's pivot onto the screen point, keeping its depth. Goes through the
    // anchored position, since the layout re-places the transform from it.
    static void PlaceAtScreenPoint(engine::ui::RectTransform& rect, const engine::Vector3& screenPoint);
};
