#include "core/steering/PrioritySteering.h"

#include <cmath>

namespace BrindleMark {

SteeringOutput PrioritySteering::GetSteering() const {
    SteeringOutput last;
    for (const auto& group : groups) {
        last = group ? group->GetSteering() : SteeringOutput{};
        if (last.linear.magnitude() > epsilon || std::fabs(last.angular) > epsilon) return last;
    }
    return last;
}

}  // namespace BrindleMark
