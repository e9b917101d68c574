#pragma once

#include <cstdint>

#include "core/events/Event.h"
#include "core/types/Direction.h"
#include "core/utils/ITriggerListener.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace BrindleMark::NPC::Enemies {

class EnemyAnimationEvents;

// An enemy's hit-box or projectile controller, driven by the attack events of the enemy's
// animation clips. The base shows nothing and reaches nothing; the melee and ranged kinds
// override the slots. Its handlers are on the relay's events only while it is enabled, so a
// pooled enemy's next life does not strike twice.
class EnemyAttackSensorController : public engine::Component, public Utils::ITriggerListener {
public:
    // Reference "enemyAnimationEvents"; unnamed, the relay on the enemy's object or above.
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Every hit-box starts hidden.
    void Start() override;

    virtual void HandleAttackAnimationStart(Direction /*dir*/, int32_t /*frame*/) {}
    virtual void HandleAttackAnimationStop() {}
    // Called by the one-hit attacks after they dealt their damage.
    virtual void DamageDone() {}
    // Called once by the enemy's machine when the enemy dies.
    virtual void OnCharacterDie() {}
    // Raises InPositionToDealDamage; an animation event may call it.
    void FireAttackState() { InPositionToDealDamage.Raise(); }

    void OnSensorTriggerEnter2D(Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;
    void OnSensorTriggerExit2D(Utils::TriggerSensor& /*sensor*/, engine::Collider2D& /*collider*/) override {}

    engine::Ref<EnemyAnimationEvents> enemyAnimationEvents;
    // The player is touched: the attack state deals the damage.
    Event<> InPositionToDealDamage;

private:
    void OnAttackStart(Direction dir, int32_t frame) { HandleAttackAnimationStart(dir, frame); }
    void OnAttackStop() { HandleAttackAnimationStop(); }

    engine::Ref<EnemyAnimationEvents> subscribedTo_;
};

}  // namespace BrindleMark::NPC::Enemies
