#pragma once

#include "dungeon/enemies/EnemyStateMachine.h"

namespace BrindleMark::NPC::Enemies {

// The machine of a boss that waits for the player's decision before it fights.
class EnemyStateMachineWithFightWaiting : public EnemyStateMachine {
public:
    using EnemyStateMachine::EnemyStateMachine;

    // Set by the boss once the fight is on.
    bool attackAllowed = false;
};

}  // namespace BrindleMark::NPC::Enemies
