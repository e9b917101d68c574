#pragma once

#include "core/steering/Align.h"

namespace BrindleMark {

// Turns the character towards its direction of travel. `target` is a scratch
// kinematic whose orientation is overwritten (radians) on every call.
class LookWhereYoureGoing : public Align {
public:
    SteeringOutput GetSteering() const override;
};

}  // namespace BrindleMark
