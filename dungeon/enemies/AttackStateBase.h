#pragma once

#include <cstdint>

#include "dungeon/enemies/State.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace BrindleMark::NPC::Enemies {

class EnemyAttackSensorController;

// What the attack states share: the cooldown, the damage, the controller whose reported
// contacts they turn into damage while they listen, and the common start of every step.
class AttackStateBase : public State {
public:
    static constexpr float kCooldownFloor = -0.1f;

    ~AttackStateBase() override;
    StateType Type() const override { return StateType::Attack; }
    // Stops listening on the controller of an earlier entry, resets the cooldown, reads the
    // damage and the owning enemy's controller.
    void Enter(EnemyStateMachine& machine) override;

    // Called by the controller's InPositionToDealDamage while listening.
    virtual void DealDamage();

    float AttackCurrentCooldown() const { return attackCurrentCooldown; }
    bool Listening() const { return listening_; }

protected:
    // One-hit states stop listening after a hit and tell the controller; every-contact ones
    // hurt for each contact while they listen.
    explicit AttackStateBase(bool oneHit) : oneHit_(oneHit) {}

    // The cooldown step and the give-up; false when the step ends there (the machine wanders).
    bool CommonStart(float deltaTime, EnemyStateMachine& machine);
    // The trigger, the cooldown, listening and the attack sound; ranged ones face the pivot.
    void Strike(EnemyStateMachine& machine, bool facePivot);
    void Approach(EnemyStateMachine& machine, float deltaTime);
    // The start of a waiting boss's step: before its fight is allowed it stops listening and
    // leaves for Idle (true, the step ends there).
    bool FightNotYetAllowed(bool attackAllowed, EnemyStateMachine& machine);
    // Counts the cooldown down; true once it is over, when listening stops.
    bool CooledDown(float deltaTime);
    void StartListening();
    void StopListening();
    // What the give-up of this kind does besides leaving for Wander.
    virtual void OnGiveUp(EnemyStateMachine& /*machine*/) {}
    // Called in the common start before the give-up check (slime, nibbler, ram).
    virtual void CountDown(float /*deltaTime*/) {}

    float attackCurrentCooldown = 0;
    engine::Ref<EnemyAttackSensorController> attackSensorController;
    int32_t damage = 0;

private:
    void DealDamageHandler() { DealDamage(); }

    bool oneHit_;
    bool listening_ = false;
    engine::Ref<EnemyAttackSensorController> listenedTo_;
};

}  // namespace BrindleMark::NPC::Enemies
