#pragma once

#include "dungeon/enemies/AttackStateBase.h"

namespace BrindleMark::NPC::Enemies {

// The plain attack: strike within reach once the cooldown has run out, approach otherwise;
// while the cooldown runs the enemy stands and its strike may hurt once.
class AttackState : public AttackStateBase {
public:
    AttackState() : AttackStateBase(true) {}
    void FixedUpdate(float deltaTime, EnemyStateMachine& machine) override;
};

}  // namespace BrindleMark::NPC::Enemies
