#pragma once

#include <memory>

#include "core/steering/Kinematic.h"
#include "core/steering/SteeringBehaviour.h"

namespace BrindleMark {

// Brings the character's velocity to the target's within timeToTarget.
class VelocityMatch : public SteeringBehaviour {
public:
    std::shared_ptr<Kinematic> character;
    std::shared_ptr<Kinematic> target;
    float maxAcceleration = 0.0f;
    float timeToTarget = 0.1f;

    // Zero while character or target is missing.
    SteeringOutput GetSteering() const override;
};

}  // namespace BrindleMark
