#pragma once

#include "dungeon/enemies/IdleState.h"

namespace BrindleMark::NPC::Enemies {

// The skeleton's idle: as the plain one, its attack pose dropped on entering.
class IdleStateSkeleton : public IdleState {
public:
    void Enter(EnemyStateMachine& machine) override;
};

}  // namespace BrindleMark::NPC::Enemies
