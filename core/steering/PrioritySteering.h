#pragma once

#include <memory>
#include <vector>

#include "core/steering/BlendedSteering.h"

namespace BrindleMark {

// The first group, in order, that asks for more than epsilon (linear length or
// |angular|) wins; when none does, the last group's small output is used.
class PrioritySteering : public SteeringBehaviour {
public:
    float epsilon = 0.001f;
    std::vector<std::shared_ptr<BlendedSteering>> groups;

    // A missing group counts as one that asks for nothing.
    SteeringOutput GetSteering() const override;
};

}  // namespace BrindleMark
