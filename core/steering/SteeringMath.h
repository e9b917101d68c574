#pragma once

#include "platform/engine/Math.h"

namespace BrindleMark::SteeringMath {

// Scales a vector longer than maxLength down to maxLength, keeping its direction.
engine::Vector3 ClampLength(const engine::Vector3& v, float maxLength);

// Limits |value| to maxMagnitude, keeping the sign.
float ClampMagnitude(float value, float maxMagnitude);

}  // namespace BrindleMark::SteeringMath
