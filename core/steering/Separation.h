#pragma once

#include <memory>
#include <vector>

#include "core/steering/Kinematic.h"
#include "core/steering/SteeringBehaviour.h"

namespace BrindleMark {

// Pushes the character away from every target closer than threshold, harder the
// closer it is (decayCoefficient / distance², at most maxAcceleration each).
// The list may hold the character itself; it adds nothing.
class Separation : public SteeringBehaviour {
public:
    std::shared_ptr<Kinematic> character;
    float maxAcceleration = 0.0f;
    std::vector<std::shared_ptr<Kinematic>> targets;
    float threshold = 0.0f;
    float decayCoefficient = 0.0f;

    // Zero while the character is missing; missing targets are skipped.
    SteeringOutput GetSteering() const override;
};

}  // namespace BrindleMark
