#pragma once

#include "core/steering/SteeringOutput.h"

namespace BrindleMark {

// A behaviour computes the acceleration it wants for its character, once per
// physics step of its user. The base wants nothing.
class SteeringBehaviour {
public:
    virtual ~SteeringBehaviour() = default;
    virtual SteeringOutput GetSteering() const;
};

}  // namespace BrindleMark
