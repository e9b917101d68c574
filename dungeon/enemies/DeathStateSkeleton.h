#pragma once

#include "dungeon/enemies/DeathState.h"

namespace BrindleMark::NPC::Enemies {

// A skeleton may die mid-strike: its attack pose is ended first.
class DeathStateSkeleton : public DeathState {
public:
    void Enter(EnemyStateMachine& machine) override;
};

}  // namespace BrindleMark::NPC::Enemies
