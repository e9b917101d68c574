#pragma once

#include "dungeon/enemies/AttackStateBase.h"

namespace BrindleMark::NPC::Enemies {

// As the slime's, but within 1.0 of the player it waits on the spot for its next strike.
class AttackStateNibbler : public AttackStateBase {
public:
    static constexpr float GETTING_CLOSER_AFTER_ATTACK_TIME = 0.7f;
    static constexpr float kHoldWithin = 1.0f;

    AttackStateNibbler() : AttackStateBase(true) {}
    void FixedUpdate(float deltaTime, EnemyStateMachine& machine) override;

protected:
    void CountDown(float deltaTime) override { gettingCloserAfterAttackTime -= deltaTime; }

    float gettingCloserAfterAttackTime = GETTING_CLOSER_AFTER_ATTACK_TIME;
};

}  // namespace BrindleMark::NPC::Enemies
