#pragma once

#include "dungeon/bosses/BossSlimeEnemyStateMachine.h"
#include "dungeon/enemies/AttackStateBase.h"

namespace BrindleMark::NPC::Enemies {

// The slime boss's strike: it never walks; whenever its cooldown has run out and the player is
// within reach of the nearest check point it strikes downwards, hurting once per strike.
class BossSlimeAttackState : public AttackStateBase {
public:
    BossSlimeAttackState() : AttackStateBase(true) {}

    // Takes the fight flag and the check points of the machine as they are now.
    void Enter(EnemyStateMachine& machine) override;
    void FixedUpdate(float deltaTime, EnemyStateMachine& machine) override;

    // In the plane, from the nearest check point to the player's pivot; the largest float without
    // check points or without a player.
    float GetDistanceFromPlayer() const;

private:
    BossSlimeEnemyStateMachine::Points pointsFromWhichDistanceToPlayerCheck;
    bool closeRangeAttackActive = false;
};

}  // namespace BrindleMark::NPC::Enemies
