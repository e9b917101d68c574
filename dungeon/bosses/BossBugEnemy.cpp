/*
 * Ties the bug boss's hits and walk-clip events to its machine, its step sound and its sprite.
 * Configure resolves the references, Start subscribes the event handler and OnDestroy takes it off
 * again. GetHit passes the damage to the machine first and then reads the health back to choose
 * the body's sorting order.
 */
#include "dungeon/bosses/BossBugEnemy.h"

#include "core/audio/AudioManager.h"
#include "dungeon/bosses/BossBugEnemyStateMachine.h"
#include "dungeon/enemies/EnemyAnimationEvents.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/render/SpriteRenderer.h"

namespace BrindleMark::NPC::Enemies {

void BossBugEnemy::Configure(const engine::ConfigNode& fields) {
    Enemy::Configure(fields);
    fields.Reference("enemyAnimationEvents", enemyAnimationEvents);
    fields.Reference("spiriteRenderer", spiriteRenderer);
}

void BossBugEnemy::Start() {
    Enemy::Start();
    // A second life from a pool starts again: one subscription only.
    Unsubscribe();
    if (EnemyAnimationEvents* events = enemyAnimationEvents.get()) {
        events->CustomEventCode.Subscribe(this, &BossBugEnemy::AnimationEventCustomCodeHandler);
        subscribedTo_ = events;
    }
}

void BossBugEnemy::OnDestroy() {
    Unsubscribe();
    Enemy::OnDestroy();
}

void BossBugEnemy::Unsubscribe() {
    // The subscription is taken off the object it was made on, even if enemyAnimationEvents has
    // been pointed elsewhere since.
    if (EnemyAnimationEvents* events = subscribedTo_.get())
        events->CustomEventCode.Unsubscribe(this, &BossBugEnemy::AnimationEventCustomCodeHandler);
    subscribedTo_ = nullptr;
}

void BossBugEnemy::AnimationEventCustomCodeHandler(int32_t code) {
    if (code != 0) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::BossBugStepSound);
}

std::unique_ptr<EnemyStateMachine> BossBugEnemy::GetEnemyStateMachine() {
    return std::make_unique<BossBugEnemyStateMachine>(*this, enemyInfo, characterCollider.get(), rigidBody2D.get(),
                                                      animator.get());
}

int32_t BossBugEnemy::GetHit(int32_t value, IHitter* hitter) {
    EnemyStateMachine* machine = GetStateMachine();
    // Without a machine the hit changes nothing, yet the full value is still returned.
    if (!machine) return value;
    machine->GetHit(value, hitter);
    // This has to follow machine->GetHit, because it needs the health that the hit has left.
    if (machine->CurrentHealth() <= 0)
        if (engine::SpriteRenderer* renderer = spiriteRenderer.get()) renderer->SetSortingOrder(-1);
    return value;
}

HOLLOWMERE_REGISTER_COMPONENT(BossBugEnemy)

}  // namespace BrindleMark::NPC::Enemies
