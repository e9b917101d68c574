#pragma once

namespace BrindleMark::NPC::Enemies {

// A boss that keeps still until the player chose to fight it.
class IEnemyWithDelay {
public:
    virtual ~IEnemyWithDelay() = default;
    // The fight is on: the boss's machine may attack from now on.
    virtual void StartAttack() = 0;
};

}  // namespace BrindleMark::NPC::Enemies
