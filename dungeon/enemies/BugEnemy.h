#pragma once

#include "dungeon/enemies/Enemy.h"

namespace BrindleMark::NPC::Enemies {

// A bug: an enemy whose machine is the BugEnemyStateMachine.
class BugEnemy : public Enemy {
public:
    std::unique_ptr<EnemyStateMachine> GetEnemyStateMachine() override;
};

}  // namespace BrindleMark::NPC::Enemies
