#include "dungeon/enemies/AttackStateBase.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/steering/Kinematic.h"
#include "dungeon/enemies/Enemy.h"
#include "dungeon/enemies/EnemyAttackSensorController.h"
#include "dungeon/enemies/EnemyStateMachine.h"
#include "dungeon/enemies/PlayerDistance.h"
#include "platform/animation/Animator.h"
#include "player/stats/CharacterStats.h"

namespace BrindleMark::NPC::Enemies {

AttackStateBase::~AttackStateBase() {
    // The machine goes (a pooled enemy's next life builds a new one): no handler may outlive it.
    StopListening();
}

void AttackStateBase::Enter(EnemyStateMachine& machine) {
    StopListening();
    attackCurrentCooldown = 0;
    damage = machine.Info().damage;
    Enemy* enemy = machine.CharacterMonobehavior();
    attackSensorController = enemy ? enemy->GetEnemyAttackSensorController() : nullptr;
}

bool AttackStateBase::CommonStart(float deltaTime, EnemyStateMachine& machine) {
    attackCurrentCooldown = std::max(kCooldownFloor, attackCurrentCooldown - deltaTime);
    CountDown(deltaTime);
    const EnemyInfo& info = machine.Info();
    if (PlayerDistance(machine) >
        info.distToPlayerToAttackActivation + info.distToPlayerToAttackActivationHysteresisOffset) {
        StopListening();
        OnGiveUp(machine);
        machine.ChangeStateTo(StateType::Wander);
        return false;
    }
    return true;
}

bool AttackStateBase::FightNotYetAllowed(bool attackAllowed, EnemyStateMachine& machine) {
    if (attackAllowed) return false;
    StopListening();
    machine.ChangeStateTo(StateType::Idle);
    return true;
}

bool AttackStateBase::CooledDown(float deltaTime) {
    attackCurrentCooldown = std::max(kCooldownFloor, attackCurrentCooldown - deltaTime);
    const bool ready = attackCurrentCooldown <= 0;
    if (ready) StopListening();
    return ready;
}

void AttackStateBase::Strike(EnemyStateMachine& machine, bool facePivot) {
    engine::Animator* animator = machine.Animator();
    if (animator) {
        animator->SetTrigger("Attack");
        animator->SetBool("isWalking", false);
    }
    engine::Vector3 pivot;
    if (facePivot && PlayerPivot(pivot)) machine.SetDirecton(pivot);
    attackCurrentCooldown = machine.Info().attackCooldown;
    StartListening();
    const SoundName sound = machine.Info().GetAttackSound();
    if (sound != SoundName::None)
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

void AttackStateBase::Approach(EnemyStateMachine& machine, float deltaTime) {
    if (engine::Animator* animator = machine.Animator()) animator->SetBool("isWalking", true);
    engine::Vector3 pivot;
    if (PlayerPivot(pivot)) machine.MoveCharacter(pivot, machine.Info().attackWalkSpeed * deltaTime);
}

void AttackStateBase::StartListening() {
    EnemyAttackSensorController* controller = attackSensorController.get();
    if (!controller || (listening_ && listenedTo_ == controller)) return;
    StopListening();
    controller->InPositionToDealDamage.Subscribe(this, &AttackStateBase::DealDamageHandler);
    listening_ = true;
    listenedTo_ = controller;
}

void AttackStateBase::StopListening() {
    if (!listening_) return;
    if (EnemyAttackSensorController* controller = listenedTo_.get())
        controller->InPositionToDealDamage.Unsubscribe(this, &AttackStateBase::DealDamageHandler);
    listening_ = false;
    listenedTo_ = nullptr;
}

void AttackStateBase::DealDamage() {
    if (Stats::CharacterStats* stats = Stats::CharacterStats::OfPlayer()) stats->DealDamage(damage);
    if (!oneHit_) return;
    StopListening();
    if (EnemyAttackSensorController* controller = attackSensorController.get()) controller->DamageDone();
}

}  // namespace BrindleMark::NPC::Enemies
