#pragma once

#include "dungeon/enemies/WanderState.h"

namespace BrindleMark::NPC::Enemies {

// The ram's wandering: the plain one under the ram's own name.
class WanderStateRam : public WanderState {};

}  // namespace BrindleMark::NPC::Enemies
