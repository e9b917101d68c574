#pragma once

#include "core/steering/Align.h"

namespace BrindleMark {

// Turns the character to face the point `target`. The target's orientation is
// overwritten with the facing angle in radians on every call.
class Face : public Align {
public:
    SteeringOutput GetSteering() const override;
};

}  // namespace BrindleMark
