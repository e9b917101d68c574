#pragma once

#include <memory>
#include <vector>

#include "core/steering/SteeringBehaviour.h"

namespace BrindleMark {

// The weighted sum of several behaviours, limited to maxAcceleration and ±maxRotation.
class BlendedSteering : public SteeringBehaviour {
public:
    struct BehaviorAndWeight {
        std::shared_ptr<SteeringBehaviour> behaviour;
        float weight = 0.0f;
    };

    std::vector<BehaviorAndWeight> behaviors;
    float maxAcceleration = 0.0f;
    float maxRotation = 0.0f;

    // Missing behaviours contribute nothing.
    SteeringOutput GetSteering() const override;
};

}  // namespace BrindleMark
