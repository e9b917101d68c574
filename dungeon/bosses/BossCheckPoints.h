#pragma once

#include <vector>

#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace BrindleMark::NPC::Enemies {

// In the plane, from the player's pivot to the nearest of a boss's check points. No point (or
// no player) gives the largest float: too far for anything.
float DistanceFromNearestCheckPoint(const std::vector<engine::Ref<engine::GameObject>>& points);

}  // namespace BrindleMark::NPC::Enemies
