#pragma once

#include <cstdint>

#include "core/types/Direction.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class AudioSource;
}

namespace BrindleMark::NPC::Enemies {

class Enemy;
class EnemyAnimationEvents;

// A looping attack sound for the length of a strike, silent once the enemy's health is gone.
class EnemyAttackSensorConstantSound : public engine::Component {
public:
    // References "enemyAnimationEvents", "attackSound", "enemy"; unnamed, the relay and the enemy
    // on this object or above and the source on this object.
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartSound(Direction dir, int32_t frame);
    void EndSound();
    void Enemy_HealthChanged();

    engine::Ref<EnemyAnimationEvents> enemyAnimationEvents;
    engine::Ref<engine::AudioSource> attackSound;
    engine::Ref<Enemy> enemy;

private:
    void Stop();

    engine::Ref<EnemyAnimationEvents> subscribedEvents_;
    engine::Ref<Enemy> subscribedEnemy_;
};

}  // namespace BrindleMark::NPC::Enemies
