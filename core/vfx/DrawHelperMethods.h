#pragma once

#include "platform/engine/Math.h"

// Debug drawing for development views.
class DrawHelperMethods {
public:
    static constexpr int kMaxSegments = 1024;

    // An ellipse of segments lines around centre, in the plane that faces along forward with the
    // given up; its points at angles 0, 360/segments, ... are (sin a × radiusX, cos a × radiusY, 0).
    static void DrawEllipse(const engine::Vector3& center, const engine::Vector3& forward, const engine::Vector3& up,
                            float radiusX, float radiusY, int segments, const engine::Color& color, float duration);
};
