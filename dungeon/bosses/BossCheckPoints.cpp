/*
 * Finds the smallest distance between the player and a list of check points, skipping empty
 * references.
 */
#include "dungeon/bosses/BossCheckPoints.h"

#include <algorithm>
#include <limits>

#include "dungeon/enemies/PlayerDistance.h"
#include "platform/engine/GameObject.h"

namespace BrindleMark::NPC::Enemies {

float DistanceFromNearestCheckPoint(const std::vector<engine::Ref<engine::GameObject>>& points) {
    // Starting from the largest float lets the first real distance replace it: 7, 3 and 5 leave 3.
    float nearest = std::numeric_limits<float>::max();
    engine::Vector3 pivot;
    if (!PlayerPivot(pivot)) return nearest;
    for (const auto& point : points)
        if (point) nearest = std::min(nearest, PlaneDistance(pivot, point->transform().position()));
    return nearest;
}

}  // namespace BrindleMark::NPC::Enemies
