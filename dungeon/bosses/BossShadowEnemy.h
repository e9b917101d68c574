#pragma once

#include <cstdint>
#include <memory>

#include "dungeon/bosses/IEnemyWithDelay.h"
#include "dungeon/enemies/Enemy.h"
#include "platform/engine/Object.h"

namespace engine {
class AudioSource;
}

namespace BrindleMark::NPC::Enemies {

class BossShadowStateMachine;
class EnemyAnimationEvents;

// The shadow boss: it waits where the level's boss room is until the fight is on, then hunts the
// player and cannot be hurt; a lit torchlight scares it into Idle, where hits hurt it. Its steps
// sound on the walk clip's custom code 0.
class BossShadowEnemy : public Enemy, public IEnemyWithDelay {
public:
    // Enemy's fields; references "enemyAnimationEvents" and "stepAudioSource".
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnDestroy() override;

    std::unique_ptr<EnemyStateMachine> GetEnemyStateMachine() override;
    // Returns the damage passed on to the machine.
    int32_t GetHit(int32_t value, IHitter* hitter) override;
    void StartAttack() override;
    void AnimationEventCustomCodeHandler(int32_t code);
    // Only a hunting shadow is scared; a resting one keeps its rest.
    void ConfuseBossByTorchlight();

    // None until the machine is built.
    BossShadowStateMachine* ShadowMachine() const;

    engine::Ref<EnemyAnimationEvents> enemyAnimationEvents;
    engine::Ref<engine::AudioSource> stepAudioSource;

private:
    void Unsubscribe();

    engine::Ref<EnemyAnimationEvents> subscribedTo_;
};

}  // namespace BrindleMark::NPC::Enemies
