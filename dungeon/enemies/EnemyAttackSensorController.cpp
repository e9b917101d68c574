/*
 * Connects the attack events of an animation relay to virtual slots that derived controllers fill
 * in. The relay is found in Awake, listened to from OnEnable to OnDisable, and its events pass
 * through private handlers to the slots. Contact takes a separate path: a sensor touch raises an
 * event for others to act on, and no damage is dealt here.
 */
#include "dungeon/enemies/EnemyAttackSensorController.h"

#include "dungeon/enemies/EnemyAnimationEvents.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"

namespace BrindleMark::NPC::Enemies {

void EnemyAttackSensorController::Configure(const engine::ConfigNode& fields) {
    fields.Reference("enemyAnimationEvents", enemyAnimationEvents);
}

void EnemyAttackSensorController::Awake() {
    if (!enemyAnimationEvents) enemyAnimationEvents = GetComponentInParent<EnemyAnimationEvents>();
}

void EnemyAttackSensorController::OnEnable() {
    EnemyAnimationEvents* relay = enemyAnimationEvents.get();
    // Without a relay the controller stays idle; with the same relay still subscribed, a second
    // pass would make each strike count twice.
    if (!relay || subscribedTo_ == relay) return;
    relay->AttackStart.Subscribe(this, &EnemyAttackSensorController::OnAttackStart);
    relay->AttackStop.Subscribe(this, &EnemyAttackSensorController::OnAttackStop);
    subscribedTo_ = relay;
}

void EnemyAttackSensorController::OnDisable() {
    if (EnemyAnimationEvents* relay = subscribedTo_.get()) {
        relay->AttackStart.Unsubscribe(this, &EnemyAttackSensorController::OnAttackStart);
        relay->AttackStop.Unsubscribe(this, &EnemyAttackSensorController::OnAttackStop);
    }
    subscribedTo_ = nullptr;
}

void EnemyAttackSensorController::Start() {
    // Goes through the virtual slot, so a derived class's own stop code also sets its resting
    // state before the first strike.
    HandleAttackAnimationStop();
}

void EnemyAttackSensorController::OnSensorTriggerEnter2D(Utils::TriggerSensor& /*sensor*/,
                                                         engine::Collider2D& /*collider*/) {
    InPositionToDealDamage.Raise();
}

HOLLOWMERE_REGISTER_COMPONENT(EnemyAttackSensorController)

}  // namespace BrindleMark::NPC::Enemies
