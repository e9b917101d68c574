#pragma once

#include <cstdint>
#include <vector>

#include "core/scenes/SceneName.h"
#include "platform/engine/Math.h"

namespace BrindleMark::NPC {

// One cell of a walk and the game time the walker is due there (filled in by the path's owner).
struct NPCMovementStep {
    SceneName sceneName = SceneName::Scene1_Farm;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;
    engine::Vector2Int gridCoordinate;
};

// A walk as a stack: the first cell to walk to is on top (the back of the vector).
using NPCMovementStepStack = std::vector<NPCMovementStep>;

}  // namespace BrindleMark::NPC
