#pragma once

#include "dungeon/enemies/AttackStateBase.h"

namespace BrindleMark::NPC::Enemies {

// The slimes' and ghosts' attack: after a strike it stands for the cooldown, then approaches
// for 0.7 s even within reach, then strikes again within reach.
class AttackStateSlime : public AttackStateBase {
public:
    static constexpr float GETTING_CLOSER_AFTER_ATTACK_TIME = 0.7f;

    AttackStateSlime() : AttackStateBase(true) {}
    void FixedUpdate(float deltaTime, EnemyStateMachine& machine) override;

protected:
    void CountDown(float deltaTime) override { gettingCloserAfterAttackTime -= deltaTime; }

    // Not reset on entering: the first strike of a machine comes after 0.7 s in this state.
    float gettingCloserAfterAttackTime = GETTING_CLOSER_AFTER_ATTACK_TIME;
};

}  // namespace BrindleMark::NPC::Enemies
