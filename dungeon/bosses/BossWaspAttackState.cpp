/*
 * Drives the wasp boss's strikes while it is in its attack state. Enter copies the machine's
 * settings and resets the egg timer; each FixedUpdate then checks in order whether the fight is
 * allowed, whether a clutch has just been laid, whether the player has gone too far, and whether
 * the cooldown is over. Only after that does it strike, with a sting or with eggs. Either strike
 * restarts the cooldown.
 */
#include "dungeon/bosses/BossWaspAttackState.h"

#include <algorithm>
#include <exception>

#include "core/audio/AudioManager.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/steering/Kinematic.h"
#include "dungeon/bosses/BossCheckPoints.h"
#include "dungeon/enemies/EnemiesManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Log.h"

namespace BrindleMark::NPC::Enemies {

namespace {

void Play(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

}  // namespace

void BossWaspAttackState::Enter(EnemyStateMachine& machine) {
    AttackStateBase::Enter(machine);
    const auto* wasp = dynamic_cast<const BossWaspEnemyStateMachine*>(&machine);
    attackAllowed = wasp && wasp->attackAllowed;
    // A machine of another type leaves the lists empty and the fight flag false.
    pointsFromWhichDistanceToPlayerCheck =
        wasp ? wasp->GetPointsFromWhichDistanceToPlayerCheck() : BossWaspEnemyStateMachine::Points{};
    pointsToSpawnEggs = wasp ? wasp->GetPointsToSpawnEggs() : BossWaspEnemyStateMachine::Points{};
    eggPrefab = wasp ? wasp->GetEggPrefab() : std::string{};
    afterLayingEggsGoToIdle = false;
    layEggsTimerCurrent = 0;
}

float BossWaspAttackState::GetDistanceFromPlayer() const {
    return DistanceFromNearestCheckPoint(pointsFromWhichDistanceToPlayerCheck);
}

void BossWaspAttackState::SpawnEggs() {
    ObjectPoolManager* pool = nullptr;
    // One try covers the whole clutch: if an Acquire throws, the error is logged, the remaining
    // points get no egg and the fight goes on.
    try {
        pool = &ObjectPoolManager::Instance();
        for (const engine::Ref<engine::GameObject>& point : pointsToSpawnEggs)
            if (point) pool->Acquire(eggPrefab, point->transform().position(), engine::Vector3{});
    } catch (const std::exception& error) {
        engine::Log::Error("BossWaspAttackState: no egg from the pool \"" + eggPrefab + "\": " + error.what());
    }
}

void BossWaspAttackState::FixedUpdate(float deltaTime, EnemyStateMachine& machine) {
    // Returns before the timers, so time spent waiting for the fight doesn't count towards the
    // eggs.
    if (FightNotYetAllowed(attackAllowed, machine)) return;
    const float distance = GetDistanceFromPlayer();
    layEggsTimerCurrent += deltaTime;
    attackCurrentCooldown = std::max(kCooldownFloor, attackCurrentCooldown - deltaTime);
    const bool ready = attackCurrentCooldown <= 0;
    // After a clutch the boss waits out the cooldown, then rests wherever the player stands.
    if (afterLayingEggsGoToIdle && ready) {
        machine.ChangeStateTo(StateType::Idle);
        return;
    }
    const EnemyInfo& info = machine.Info();
    // The offset widens the leaving distance: with 5 and 1, a player at 5.5 keeps the boss
    // attacking and one beyond 6 sends it to rest.
    if (distance > info.distToPlayerToAttackActivation + info.distToPlayerToAttackActivationHysteresisOffset) {
        StopListening();
        machine.ChangeStateTo(StateType::Idle);
        return;
    }
    if (!ready) return;
    // Listening begun by a sting lasts through its cooldown and ends here, before the next strike
    // is chosen.
    StopListening();
    if (distance >= info.distToAttack) return;
    if (engine::Animator* animator = machine.Animator()) {
        animator->SetTrigger("Attack");
        animator->SetBool("isWalking", false);
    }
    if (layEggsTimerCurrent > layEggsAfter) {
        // Reset even when the clutch is refused. With 6 enemies on the scene the eggs are laid;
        // with 7 the boss goes to rest instead.
        layEggsTimerCurrent = 0;
        const EnemiesManager* enemies = EnemiesManager::Instance();
        if (enemies && enemies->EnemyCountOnScene() > maxEnemiesForClutch) {
            machine.ChangeStateTo(StateType::Idle);
            return;
        }
        machine.SetDirecton(machine.character->position + engine::Vector3{0, 1, 0});
        attackCurrentCooldown = info.attackCooldown;
        Play(SoundName::BossWaspLaysEggs);
        afterLayingEggsGoToIdle = true;
        SpawnEggs();
        return;
    }
    machine.SetDirecton(machine.character->position + engine::Vector3{0, -1, 0});
    attackCurrentCooldown = info.attackCooldown;
    Play(SoundName::BossSliimeTentacleAttack);
    StartListening();
}

}  // namespace BrindleMark::NPC::Enemies
