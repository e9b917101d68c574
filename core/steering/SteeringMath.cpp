#include "core/steering/SteeringMath.h"

#include <cmath>

namespace BrindleMark::SteeringMath {

engine::Vector3 ClampLength(const engine::Vector3& v, float maxLength) {
    if (v.magnitude() > maxLength) return v.normalized() * maxLength;
    return v;
}

float ClampMagnitude(float value, float maxMagnitude) {
    if (std::fabs(value) > maxMagnitude) return maxMagnitude * engine::Mathf::Sign(value);
    return value;
}

}  // namespace BrindleMark::SteeringMath
