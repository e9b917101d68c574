#pragma once

#include <memory>

#include "core/steering/Kinematic.h"
#include "core/steering/SteeringBehaviour.h"

namespace BrindleMark {

// Turns the character towards the target's orientation. The difference of the
// two orientations is read as degrees and steered in radians.
class Align : public SteeringBehaviour {
public:
    std::shared_ptr<Kinematic> character;
    std::shared_ptr<Kinematic> target;
    float maxAngularAcceleration = 2.0f;
    float maxRotation = 2.0f;
    float targetRadius = 0.0f;
    float slowRadius = 0.1f;
    float timeToTarget = 0.1f;

    // Zero while character or target is missing.
    SteeringOutput GetSteering() const override;
};

}  // namespace BrindleMark
