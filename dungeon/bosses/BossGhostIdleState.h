#pragma once

#include "dungeon/bosses/BossWaitingIdleState.h"

namespace BrindleMark::NPC::Enemies {

// The ghost boss resting, the only time hits hurt it.
class BossGhostIdleState : public BossWaitingIdleState {};

}  // namespace BrindleMark::NPC::Enemies
