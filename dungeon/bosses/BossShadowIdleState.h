#pragma once

#include "dungeon/bosses/BossWaitingIdleState.h"

namespace BrindleMark::NPC::Enemies {

// The shadow boss resting after a torchlight scared it, the only time hits hurt it.
class BossShadowIdleState : public BossWaitingIdleState {};

}  // namespace BrindleMark::NPC::Enemies
