#include "core/steering/Separation.h"

namespace BrindleMark {

SteeringOutput Separation::GetSteering() const {
    SteeringOutput result;
    if (!character) return result;

    for (const auto& other : targets) {
        if (!other) continue;
        const engine::Vector3 away = character->position - other->position;
        const float distance = away.magnitude();
        if (distance >= threshold) continue;
        const float decay = decayCoefficient / (distance * distance);
        // Written so that a coincident target (x / 0) yields maxAcceleration, not NaN.
        const float strength = decay < maxAcceleration ? decay : maxAcceleration;
        result.linear += away.normalized() * strength;
    }
    return result;
}

}  // namespace BrindleMark
