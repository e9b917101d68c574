#include "core/steering/Face.h"

#include <cmath>

namespace BrindleMark {

SteeringOutput Face::GetSteering() const {
    if (!character || !target) return {};
    const engine::Vector3 direction = target->position - character->position;
    if (direction.magnitude() == 0.0f) return {};
    target->orientation = std::atan2(direction.x, direction.z);
    return Align::GetSteering();
}

}  // namespace BrindleMark
