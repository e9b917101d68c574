/*
 * Runs the ghost boss's fight one fixed step at a time. Enter copies the minion settings from the
 * machine; FixedUpdate then waits for the fight to be allowed and the cooldown to run out. Within
 * reach the boss summons or strikes, farther off it approaches. Strikes and summons share one
 * counter, and a full counter turns the next chance into a change to Wander or Idle.
 */
#include "dungeon/bosses/BossGhostAttackState.h"

#include <exception>

#include "core/audio/AudioManager.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/steering/Kinematic.h"
#include "dungeon/enemies/EnemiesManager.h"
#include "dungeon/enemies/PlayerDistance.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace BrindleMark::NPC::Enemies {

namespace {

constexpr float kWanderAbove = 0.4f;
constexpr float kSummonAbove = 0.92f;

void Play(SoundName sound) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(sound);
}

}  // namespace

void BossGhostAttackState::Enter(EnemyStateMachine& machine) {
    AttackStateBase::Enter(machine);
    const auto* ghost = dynamic_cast<const BossGhostStateMachine*>(&machine);
    // A machine of another type leaves the fight off, with no points and an empty pool name.
    attackAllowed = ghost && ghost->attackAllowed;
    pointsToSpawnMinions = ghost ? ghost->GetPointsToSpawnMinions() : BossGhostStateMachine::Points{};
    minionPrefab = ghost ? ghost->GetMinionPrefab() : std::string{};
    currentTimesAttackUntilChangeToWanderState = 0;
}

void BossGhostAttackState::Tired(EnemyStateMachine& machine) {
    StopListening();
    Play(SoundName::BossGhostTired);
    if (engine::Animator* animator = machine.Animator()) animator->SetTrigger("Tired");
    machine.ChangeStateTo(StateType::Idle);
}

// An empty point is skipped, and a failed Acquire logs a warning and moves on to the next point.
// An exception ends the whole round: minions already acquired stay, later points get none.
void BossGhostAttackState::SpawnGhosts() {
    try {
        ObjectPoolManager& pool = ObjectPoolManager::Instance();
        for (const engine::Ref<engine::GameObject>& point : pointsToSpawnMinions)
            if (point && !pool.Acquire(minionPrefab, point->transform().position(), engine::Vector3{}))
                engine::Log::Warning("BossGhostAttackState: the pool \"" + minionPrefab + "\" has no minion left");
    } catch (const std::exception& error) {
        engine::Log::Error("BossGhostAttackState: no minion from the pool \"" + minionPrefab + "\": " + error.what());
    }
}

void BossGhostAttackState::FixedUpdate(float deltaTime, EnemyStateMachine& machine) {
    if (FightNotYetAllowed(attackAllowed, machine)) return;
    const bool ready = CooledDown(deltaTime);
    const EnemyInfo& info = machine.Info();
    const float distance = PlayerDistance(machine);
    if (distance < info.distToAttack && ready) {
        const float r = engine::Random::value();
        // Tested before acting, so counts 0 to 3 allow four actions and the fifth chance leaves
        // the state: a draw of 0.7 wanders, 0.3 tires.
        if (currentTimesAttackUntilChangeToWanderState >= TIMES_ATTACK_UNTIL_CHANGE_TO_WANDER_STATE) {
            if (r > kWanderAbove)
                machine.ChangeStateTo(StateType::Wander);
            else
                Tired(machine);
            return;
        }
        const EnemiesManager* enemies = EnemiesManager::Instance();
        // The same draw is used again: 0.95 summons unless the manager counts three enemies or
        // more, and 0.5 strikes.
        if (r > kSummonAbove && (!enemies || enemies->EnemyCountOnScene() < enemiesThatStopSummons)) {
            machine.SetDirecton(machine.character->position + engine::Vector3{0, -1, 0});
            attackCurrentCooldown = info.attackCooldown;
            if (engine::Animator* animator = machine.Animator()) {
                animator->SetTrigger("Spawn");
                animator->SetBool("isWalking", false);
            }
            SpawnGhosts();
            Play(SoundName::BossGhostSpawn);
        } else {
            Strike(machine, true);
        }
        ++currentTimesAttackUntilChangeToWanderState;
        return;
    }
    // With an activation distance of 5 and an offset of 1, the boss approaches up to 6 away;
    // beyond that it does nothing in this step.
    if (ready && distance <= info.distToPlayerToAttackActivation + info.distToPlayerToAttackActivationHysteresisOffset)
        Approach(machine, deltaTime);
}

}  // namespace BrindleMark::NPC::Enemies
