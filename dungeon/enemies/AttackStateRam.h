#pragma once

#include "dungeon/enemies/AttackStateBase.h"
#include "platform/engine/Math.h"

namespace BrindleMark::NPC::Enemies {

// The rams' attack: one charge per entry along a direction locked at its start, reaching as far
// as the activation distance; then the ram idles.
class AttackStateRam : public AttackStateBase {
public:
    static constexpr float GETTING_CLOSER_AFTER_ATTACK_TIME = 0.0f;
    static constexpr float kFirstChargeAfter = 0.7f;
    static constexpr float kHoldWithin = 1.0f;

    AttackStateRam() : AttackStateBase(true) {}
    void Enter(EnemyStateMachine& machine) override;
    void FixedUpdate(float deltaTime, EnemyStateMachine& machine) override;

    bool MadeOneAttack() const { return madeOneAttack; }
    const engine::Vector3& Direction() const { return direction; }

protected:
    void CountDown(float deltaTime) override { gettingCloserAfterAttackTime -= deltaTime; }

private:
    float gettingCloserAfterAttackTime = kFirstChargeAfter;
    engine::Vector3 direction;
    bool madeOneAttack = false;
};

}  // namespace BrindleMark::NPC::Enemies
