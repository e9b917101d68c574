/*
 * Joins the shadow boss's parts: Start hooks the step sound to the animation events and moves the
 * boss to its room, and GetEnemyStateMachine supplies the machine. The other methods work through
 * that machine: StartAttack raises its flag, ConfuseBossByTorchlight ends an attack, and GetHit
 * reads both flag and state to decide the damage.
 */
#include "dungeon/bosses/BossShadowEnemy.h"

#include "core/audio/AudioManager.h"
#include "dungeon/bosses/BossRoomProp.h"
#include "dungeon/bosses/BossShadowAttackState.h"
#include "dungeon/bosses/BossShadowStateMachine.h"
#include "dungeon/enemies/EnemyAnimationEvents.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"

namespace BrindleMark::NPC::Enemies {

void BossShadowEnemy::Configure(const engine::ConfigNode& fields) {
    Enemy::Configure(fields);
    fields.Reference("enemyAnimationEvents", enemyAnimationEvents);
    fields.Reference("stepAudioSource", stepAudioSource);
}

void BossShadowEnemy::Start() {
    Enemy::Start();
    // A second life from a pool starts again: one subscription only.
    Unsubscribe();
    if (EnemyAnimationEvents* events = enemyAnimationEvents.get()) {
        events->CustomEventCode.Subscribe(this, &BossShadowEnemy::AnimationEventCustomCodeHandler);
        // Remembers the object really subscribed to, so Unsubscribe still reaches it if the public
        // enemyAnimationEvents is changed in the meantime.
        subscribedTo_ = events;
    }
    MoveToBossRoomProp(*this);
}

void BossShadowEnemy::OnDestroy() {
    Unsubscribe();
    Enemy::OnDestroy();
}

void BossShadowEnemy::Unsubscribe() {
    if (EnemyAnimationEvents* events = subscribedTo_.get())
        events->CustomEventCode.Unsubscribe(this, &BossShadowEnemy::AnimationEventCustomCodeHandler);
    subscribedTo_ = nullptr;
}

void BossShadowEnemy::AnimationEventCustomCodeHandler(int32_t code) {
    if (code != 0) return;
    if (engine::AudioSource* steps = stepAudioSource.get()) steps->Play();
}

std::unique_ptr<EnemyStateMachine> BossShadowEnemy::GetEnemyStateMachine() {
    return std::make_unique<BossShadowStateMachine>(*this, enemyInfo, characterCollider.get(), rigidBody2D.get(),
                                                    animator.get());
}

BossShadowStateMachine* BossShadowEnemy::ShadowMachine() const {
    // The cast gives null for a missing machine as well as for one of another type, so callers
    // need a single check.
    return dynamic_cast<BossShadowStateMachine*>(GetStateMachine());
}

int32_t BossShadowEnemy::GetHit(int32_t value, IHitter* hitter) {
    const BossShadowStateMachine* machine = ShadowMachine();
    int32_t amount = 0;
    // Idle alone is not enough, because the boss also rests there before the fight is allowed.
    // Once it is on, a hit of 5 passes on 5 in Idle and 0 in Attack.
    if (machine && machine->attackAllowed && machine->CurrentStateType() == StateType::Idle) {
        amount = value;
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundName::BossShadowGetHit);
    }
    // A blocked hit is not dropped: it still reaches the base class, with an amount of 0.
    return Enemy::GetHit(amount, hitter);
}

void BossShadowEnemy::StartAttack() {
    if (BossShadowStateMachine* machine = ShadowMachine()) machine->attackAllowed = true;
}

void BossShadowEnemy::ConfuseBossByTorchlight() {
    BossShadowStateMachine* machine = ShadowMachine();
    if (!machine || machine->CurrentStateType() != StateType::Attack) return;
    if (auto* attack = dynamic_cast<BossShadowAttackState*>(machine->CurrentState()))
        attack->BossShadowWasConfusedByTorchlight(*machine);
}

HOLLOWMERE_REGISTER_COMPONENT(BossShadowEnemy)

}  // namespace BrindleMark::NPC::Enemies
