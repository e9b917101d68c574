#include "core/steering/Align.h"

#include <cmath>

#include "core/steering/SteeringMath.h"

namespace BrindleMark {

namespace {

constexpr float kDegreesToRadians = 0.017453292f;

// The shortest turn from one orientation to the other, in degrees within -180..180.
float WrappedDifferenceDegrees(float difference) {
    float wrapped = difference - 360.0f * std::floor(difference / 360.0f);
    wrapped = engine::Mathf::Clamp(wrapped, 0.0f, 360.0f);
    return wrapped > 180.0f ? wrapped - 360.0f : wrapped;
}

}  // namespace

SteeringOutput Align::GetSteering() const {
    if (!character || !target) return {};

    const float turn = WrappedDifferenceDegrees(target->orientation - character->orientation) * kDegreesToRadians;
    const float size = std::fabs(turn);
    if (size < targetRadius) return {};

    float targetRotation = size > slowRadius ? maxRotation : maxRotation * size / slowRadius;
    targetRotation *= turn / size;
    // No turn at all gives 0 / 0.
    if (std::isnan(targetRotation)) targetRotation = 0.0f;

    SteeringOutput result;
    result.angular =
        SteeringMath::ClampMagnitude((targetRotation - character->rotation) / timeToTarget, maxAngularAcceleration);
    return result;
}

}  // namespace BrindleMark
