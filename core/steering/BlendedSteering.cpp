#include "core/steering/BlendedSteering.h"

#include "core/steering/SteeringMath.h"

namespace BrindleMark {

SteeringOutput BlendedSteering::GetSteering() const {
    SteeringOutput result;
    for (const auto& entry : behaviors) {
        if (!entry.behaviour) continue;
        result = result + entry.weight * entry.behaviour->GetSteering();
    }
    result.linear = SteeringMath::ClampLength(result.linear, maxAcceleration);
    result.angular = SteeringMath::ClampMagnitude(result.angular, maxRotation);
    return result;
}

}  // namespace BrindleMark
