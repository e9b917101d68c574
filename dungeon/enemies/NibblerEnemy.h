#pragma once

#include "dungeon/enemies/Enemy.h"

namespace BrindleMark::NPC::Enemies {

// A nibbler: an enemy whose machine is the NibblerEnemyStateMachine.
class NibblerEnemy : public Enemy {
public:
    std::unique_ptr<EnemyStateMachine> GetEnemyStateMachine() override;
};

}  // namespace BrindleMark::NPC::Enemies
