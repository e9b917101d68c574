#pragma once

#include "dungeon/enemies/AttackStateBase.h"

namespace BrindleMark::NPC::Enemies {

// The wasps' attack: as the plain one, turning to the player at each strike; every projectile
// that reaches the player while it listens hurts.
class AttackStateRange : public AttackStateBase {
public:
    AttackStateRange() : AttackStateBase(false) {}
    // Also reads the body's position back from its rigidbody.
    void Enter(EnemyStateMachine& machine) override;
    void FixedUpdate(float deltaTime, EnemyStateMachine& machine) override;
};

}  // namespace BrindleMark::NPC::Enemies
