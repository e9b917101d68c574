#pragma once

#include <memory>

#include "core/steering/Kinematic.h"
#include "core/steering/SteeringBehaviour.h"

namespace BrindleMark {

// Moves the character to the target's position, slowing down linearly inside
// slowRadius and wanting nothing once closer than targetRadius.
class ArriveBehavior : public SteeringBehaviour {
public:
    std::shared_ptr<Kinematic> character;
    std::shared_ptr<Kinematic> target;
    float maxAcceleration = 0.0f;
    float maxSpeed = 0.0f;
    float targetRadius = 0.0f;
    float slowRadius = 0.0f;
    float timeToTarget = 0.1f;

    // Zero while character or target is missing.
    SteeringOutput GetSteering() const override;

private:
    float TargetSpeed(float distance) const;
};

}  // namespace BrindleMark
