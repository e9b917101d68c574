#pragma once

#include <cstdint>
#include <memory>

#include "dungeon/enemies/Enemy.h"
#include "platform/engine/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace BrindleMark::NPC::Enemies {

class EnemyAnimationEvents;

// The bug boss: it fights as soon as the player comes near, takes the full damage of every hit
// and is pushed back by it. Its steps sound on the walk clip's custom code 0.
class BossBugEnemy : public Enemy {
public:
    // Enemy's fields; references "enemyAnimationEvents" and "spiriteRenderer" (the body's).
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnDestroy() override;

    std::unique_ptr<EnemyStateMachine> GetEnemyStateMachine() override;
    // The killing hit lowers the body's sorting order, so it lies under whoever stands there.
    int32_t GetHit(int32_t value, IHitter* hitter) override;
    void AnimationEventCustomCodeHandler(int32_t code);

    engine::Ref<EnemyAnimationEvents> enemyAnimationEvents;
    engine::Ref<engine::SpriteRenderer> spiriteRenderer;

private:
    void Unsubscribe();

    engine::Ref<EnemyAnimationEvents> subscribedTo_;
};

}  // namespace BrindleMark::NPC::Enemies
