/*
 * Drives the shadow's attack: Enter copies the machine's fight flag, and FixedUpdate then either
 * strikes, when the cooldown is over and the player is in reach, or approaches. A torchlight ends
 * the state from outside through BossShadowWasConfusedByTorchlight.
 */
#include "dungeon/bosses/BossShadowAttackState.h"

#include "core/audio/AudioManager.h"
#include "dungeon/enemies/EnemyStateMachineWithFightWaiting.h"
#include "dungeon/enemies/PlayerDistance.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"

namespace BrindleMark::NPC::Enemies {

namespace {

void Play(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

}  // namespace

void BossShadowAttackState::Enter(EnemyStateMachine& machine) {
    AttackStateBase::Enter(machine);
    const auto* shadow = dynamic_cast<const EnemyStateMachineWithFightWaiting*>(&machine);
    // This is a copy, so a flag raised on the machine later is seen here only after the next
    // Enter; a machine of another type gives false.
    attackAllowed = shadow && shadow->attackAllowed;
}

void BossShadowAttackState::BossShadowWasConfusedByTorchlight(EnemyStateMachine& machine) {
    StopListening();
    Play(SoundName::BossShadowConfused);
    if (engine::Animator* animator = machine.Animator()) animator->SetTrigger("Scared");
    machine.ChangeStateTo(StateType::Idle);
}

void BossShadowAttackState::FixedUpdate(float deltaTime, EnemyStateMachine& machine) {
    if (FightNotYetAllowed(attackAllowed, machine)) return;
    const bool ready = CooledDown(deltaTime);
    const EnemyInfo& info = machine.Info();
    const float distance = PlayerDistance(machine);
    if (distance < info.distToAttack && ready) {
        engine::Vector3 pivot;
        if (PlayerPivot(pivot)) machine.SetDirecton(pivot);
        if (engine::Animator* animator = machine.Animator()) {
            animator->SetTrigger("Attack");
            animator->SetBool("isWalking", false);
        }
        attackCurrentCooldown = info.attackCooldown;
        Play(engine::Random::value() > 0.5f ? SoundName::SwordHeavyWhoosh1 : SoundName::SwordHeavyWhoosh2);
        StartListening();
        return;
    }
    // During the cooldown the boss neither strikes nor walks. With an activation distance of 5 and
    // an offset of 1 it approaches up to and including 6; farther off it does not approach, yet
    // stays in this state.
    if (ready && distance <= info.distToPlayerToAttackActivation + info.distToPlayerToAttackActivationHysteresisOffset)
        Approach(machine, deltaTime);
}

}  // namespace BrindleMark::NPC::Enemies
