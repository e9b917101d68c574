#include "core/steering/SteeringBehaviour.h"

namespace BrindleMark {

SteeringOutput SteeringBehaviour::GetSteering() const {
    return {};
}

}  // namespace BrindleMark
