#pragma once

#include "dungeon/enemies/Enemy.h"

namespace BrindleMark::NPC::Enemies {

// A wasp: an enemy whose machine is the WaspEnemyStateMachine.
class WaspEnemy : public Enemy {
public:
    std::unique_ptr<EnemyStateMachine> GetEnemyStateMachine() override;
};

}  // namespace BrindleMark::NPC::Enemies
