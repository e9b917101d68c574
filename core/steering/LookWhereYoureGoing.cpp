#include "core/steering/LookWhereYoureGoing.h"

#include <cmath>

namespace BrindleMark {

SteeringOutput LookWhereYoureGoing::GetSteering() const {
    if (!character || !target) return {};
    const engine::Vector3& velocity = character->velocity;
    if (velocity.magnitude() == 0.0f) return {};
    target->orientation = std::atan2(velocity.y, velocity.x);
    return Align::GetSteering();
}

}  // namespace BrindleMark
