#pragma once

#include "dungeon/enemies/Enemy.h"

namespace BrindleMark::NPC::Enemies {

// A ghost: an enemy whose machine is the GhostEnemyStateMachine.
class GhostEnemy : public Enemy {
public:
    std::unique_ptr<EnemyStateMachine> GetEnemyStateMachine() override;
};

}  // namespace BrindleMark::NPC::Enemies
