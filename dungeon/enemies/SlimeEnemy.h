#pragma once

#include "dungeon/enemies/Enemy.h"

namespace BrindleMark::NPC::Enemies {

// A slime: an enemy whose machine is the SlimeEnemyStateMachine.
class SlimeEnemy : public Enemy {
public:
    std::unique_ptr<EnemyStateMachine> GetEnemyStateMachine() override;
};

}  // namespace BrindleMark::NPC::Enemies
