#pragma once

#include "platform/engine/Math.h"

namespace BrindleMark {

// Accelerations a behaviour asks for; the zero output asks for nothing.
struct SteeringOutput {
    engine::Vector3 linear;
    float angular = 0.0f;
};

SteeringOutput operator*(float scale, const SteeringOutput& output);
SteeringOutput operator+(const SteeringOutput& a, const SteeringOutput& b);

}  // namespace BrindleMark
