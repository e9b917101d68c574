#include "core/steering/ArriveBehavior.h"

#include "core/steering/SteeringMath.h"

namespace BrindleMark {

SteeringOutput ArriveBehavior::GetSteering() const {
    if (!character || !target) return {};

    const engine::Vector3 direction = target->position - character->position;
    const float distance = direction.magnitude();
    if (distance < targetRadius) return {};

    const engine::Vector3 targetVelocity = direction.normalized() * TargetSpeed(distance);
    SteeringOutput result;
    result.linear = SteeringMath::ClampLength((targetVelocity - character->velocity) / timeToTarget, maxAcceleration);
    return result;
}

float ArriveBehavior::TargetSpeed(float distance) const {
    if (distance > slowRadius) return maxSpeed;
    // Standing on the target with no slowing zone would scale by 0 / 0 and poison
    // the velocity (a body-less user never recovers from that); the speed wanted there is 0.
    if (slowRadius <= 0.0f) return 0.0f;
    return maxSpeed * distance / slowRadius;
}

}  // namespace BrindleMark
