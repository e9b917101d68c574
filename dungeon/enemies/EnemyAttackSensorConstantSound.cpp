/*
 * Plays one audio source between the attack start and stop events of the enemy's animation, and
 * cuts it short when health runs out. Awake fills in the references that the configuration left
 * empty, and OnEnable then subscribes to whatever was found, so Awake has to come first. What was
 * subscribed to is remembered apart from the public references, which lets OnDisable undo exactly
 * that.
 */
#include "dungeon/enemies/EnemyAttackSensorConstantSound.h"

#include "dungeon/enemies/Enemy.h"
#include "dungeon/enemies/EnemyAnimationEvents.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"

namespace BrindleMark::NPC::Enemies {

void EnemyAttackSensorConstantSound::Configure(const engine::ConfigNode& fields) {
    fields.Reference("enemyAnimationEvents", enemyAnimationEvents);
    fields.Reference("attackSound", attackSound);
    fields.Reference("enemy", enemy);
}

void EnemyAttackSensorConstantSound::Awake() {
    // Only an empty reference is looked up, so a configured one wins.
    if (!enemyAnimationEvents) enemyAnimationEvents = GetComponentInParent<EnemyAnimationEvents>();
    if (!attackSound) attackSound = GetComponent<engine::AudioSource>();
    if (!enemy) enemy = GetComponentInParent<Enemy>();
}

void EnemyAttackSensorConstantSound::OnEnable() {
    // The comparison with the remembered relay keeps a repeated enable from subscribing twice.
    if (EnemyAnimationEvents* events = enemyAnimationEvents.get(); events && subscribedEvents_ != events) {
        events->AttackStart.Subscribe(this, &EnemyAttackSensorConstantSound::StartSound);
        events->AttackStop.Subscribe(this, &EnemyAttackSensorConstantSound::EndSound);
        subscribedEvents_ = events;
    }
    if (Enemy* owner = enemy.get(); owner && subscribedEnemy_ != owner) {
        owner->HealthChanged.Subscribe(this, &EnemyAttackSensorConstantSound::Enemy_HealthChanged);
        subscribedEnemy_ = owner;
    }
    // Each enabled period begins in silence, even if the source was already playing.
    Stop();
}

void EnemyAttackSensorConstantSound::OnDisable() {
    // Uses the remembered relay, not the public reference, which may have been changed since
    // OnEnable.
    if (EnemyAnimationEvents* events = subscribedEvents_.get()) {
        events->AttackStart.Unsubscribe(this, &EnemyAttackSensorConstantSound::StartSound);
        events->AttackStop.Unsubscribe(this, &EnemyAttackSensorConstantSound::EndSound);
    }
    if (Enemy* owner = subscribedEnemy_.get())
        owner->HealthChanged.Unsubscribe(this, &EnemyAttackSensorConstantSound::Enemy_HealthChanged);
    subscribedEvents_ = nullptr;
    subscribedEnemy_ = nullptr;
    Stop();
}

void EnemyAttackSensorConstantSound::StartSound(Direction /*dir*/, int32_t /*frame*/) {
    // A second start event during a strike leaves the running sound alone instead of restarting
    // it. A missing enemy counts as a dead one, here and in Enemy_HealthChanged.
    if (!attackSound || !enemy || enemy->CurrentHealth() <= 0 || attackSound->isPlaying()) return;
    attackSound->Play();
}

void EnemyAttackSensorConstantSound::EndSound() {
    Stop();
}

void EnemyAttackSensorConstantSound::Enemy_HealthChanged() {
    // A hit that leaves some health does not interrupt the sound.
    if (!enemy || enemy->CurrentHealth() <= 0) Stop();
}

void EnemyAttackSensorConstantSound::Stop() {
    if (attackSound) attackSound->Stop();
}

HOLLOWMERE_REGISTER_COMPONENT(EnemyAttackSensorConstantSound)

}  // namespace BrindleMark::NPC::Enemies
