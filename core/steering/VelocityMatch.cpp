#include "core/steering/VelocityMatch.h"

#include "core/steering/SteeringMath.h"

namespace BrindleMark {

SteeringOutput VelocityMatch::GetSteering() const {
    if (!character || !target) return {};
    SteeringOutput result;
    result.linear = SteeringMath::ClampLength((target->velocity - character->velocity) / timeToTarget, maxAcceleration);
    return result;
}

}  // namespace BrindleMark
