/*
 * Runs one enemy's life: hits lower its health, physics steps drive the current state or the
 * knock-back, and the first step that finds no health left processes the death. States are owned
 * by a table and reached through a plain pointer, so changing state only moves that pointer. The
 * states move the body through the Move methods, which blend arriving at a target with keeping
 * apart from neighbours. All of this works on one shared Kinematic, so steering reads the position
 * that the last update left.
 */
#include "dungeon/enemies/EnemyStateMachine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/audio/AudioManager.h"
#include "core/constants/Constants.h"
#include "core/types/Direction.h"
#include "dungeon/enemies/AttackState.h"
#include "dungeon/enemies/DeathState.h"
#include "dungeon/enemies/Enemy.h"
#include "dungeon/enemies/EnemyAttackSensorController.h"
#include "dungeon/enemies/IdleState.h"
#include "dungeon/enemies/WanderState.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/inventory/InvEventBus.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace BrindleMark::NPC::Enemies {

EnemyStateMachine::EnemyStateMachine(Enemy& enemy, std::shared_ptr<const EnemyInfo> info,
                                     engine::Collider2D* bodyCollider, engine::Rigidbody2D* rigidbody,
                                     engine::Animator* bodyAnimator, StateType stateType, bool kickTimeout)
    : stateType_(stateType),
      enemyInfo(info ? std::move(info) : std::make_shared<const EnemyInfo>()),
      collider(bodyCollider),
      rigidbody2D(rigidbody),
      animator(bodyAnimator),
      characterMonobehavior(&enemy),
      body_(rigidbody),
      hasKickTimeout(kickTimeout) {
    character = std::make_shared<BrindleMark::Kinematic>();
    character->position = enemy.transform().position();
    character->maxSpeed = enemyInfo->maxSpeed;

    separationBehavior = std::make_shared<Separation>();
    // Both behaviours and the machine hold the same object, not copies; a copy would leave the
    // steering working from an old position.
    separationBehavior->character = character;
    separationBehavior->maxAcceleration = enemyInfo->maxAcceleration;
    separationBehavior->decayCoefficient = enemyInfo->separationDecayCoefficient;
    separationBehavior->threshold = enemyInfo->separationFromOtherCharactersThreshold;

    arriveBehavior = std::make_shared<ArriveBehavior>();
    arriveBehavior->character = character;
    // The target is a Kinematic of its own that the Move methods overwrite before each steering
    // request.
    arriveBehavior->target = std::make_shared<BrindleMark::Kinematic>();
    arriveBehavior->maxAcceleration = enemyInfo->maxAcceleration;
    arriveBehavior->maxSpeed = enemyInfo->maxSpeed;

    blendedSteeringBehavior = std::make_shared<BlendedSteering>();
    blendedSteeringBehavior->maxAcceleration = enemyInfo->maxAcceleration;
    blendedSteeringBehavior->maxRotation = 0;
    blendedSteeringBehavior->behaviors = {{arriveBehavior, ARRIVE_WEIGHT}, {separationBehavior, SEPARATION_WEIGHT}};

    currentHealth = enemyInfo->maxHealth;
}

void EnemyStateMachine::Initialize() {
    // A second call would rebuild the table and destroy the state that the current pointer refers
    // to.
    if (initialized_) return;
    initialized_ = true;
    SetBotStates();
    ChangeStateTo(stateType_);
}

void EnemyStateMachine::SetBotStates() {
    // A derived machine's override decides which types exist; a type left out is handled by
    // ChangeStateTo as a missing state.
    stateDictionary[StateType::Attack] = std::make_unique<AttackState>();
    stateDictionary[StateType::Idle] = std::make_unique<IdleState>();
    stateDictionary[StateType::Wander] = std::make_unique<WanderState>();
    stateDictionary[StateType::Death] = std::make_unique<DeathState>();
}

void EnemyStateMachine::FixedUpdate(float deltaTime) {
    // Both flags are needed: one ends the steps after a death even when the table has no death
    // state, the other ends them once a DeathState is current.
    if (deathProcessed_ || inDeathState_) return;
    // There is no return after Die, so the step that processes the death still runs the knock-back
    // or one step of the state just entered.
    if (currentHealth <= 0) Die();
    // While the window is open the knock-back replaces the state's step, so the state does not
    // steer against the push.
    if (hasKickTimeout && engine::Time::time() < kickTime + Constants::KICK_TIME_TO_FINISH) {
        kickbackState.FixedUpdate(deltaTime, *this);
        return;
    }
    if (state) state->FixedUpdate(deltaTime, *this);
}

void EnemyStateMachine::Die() {
    // Set before anything else runs, so the kill event and OnCharacterDie happen once per machine.
    deathProcessed_ = true;
    ChangeStateTo(StateType::Death);
    const EnemyInfo* info = enemyInfo.get();
    Enemy* enemy = characterMonobehavior.get();
    // Sent after the death state has been entered, so listeners that look at the machine find it
    // already there.
    engine::InvEventBus::ExecuteGlobal(engine::InvEventNames::OnEnemyKilled_EnemyType_Enemy, info, enemy);
    EnemyAttackSensorController* controller = enemy ? enemy->GetEnemyAttackSensorController() : nullptr;
    if (controller)
        controller->OnCharacterDie();
    else if (enemy)
        engine::Log::Error("Enemy " + enemy->gameObject().name() + " died without an attack sensor controller");
}

void EnemyStateMachine::ChangeStateTo(StateType type) {
    const auto found = stateDictionary.find(type);
    // The table keeps ownership, so a state may call this from its own step without being
    // destroyed under itself.
    state = found != stateDictionary.end() ? found->second.get() : nullptr;
    stateType_ = type;
    inDeathState_ = dynamic_cast<DeathState*>(state) != nullptr;
    if (!state) LogMissingState(type);
    // The walking flag and direction are cleared before Enter; done afterwards, this would wipe
    // out what the new state sets there.
    if (engine::Animator* bodyAnimator = animator.get()) {
        bodyAnimator->SetBool("isWalking", false);
        bodyAnimator->SetInteger("direction", 0);
    }
    if (state) state->Enter(*this);
    // Comes after Enter, so listeners see a state that is already set up.
    StateChanged.Raise(type);
}

void EnemyStateMachine::LogMissingState(StateType type) {
    // insert reports false for a type already in the set, which keeps a repeated request from
    // filling the log.
    if (!loggedMissing_.insert(type).second) return;
    const Enemy* enemy = characterMonobehavior.get();
    engine::Log::Warning("EnemyStateMachine: " + (enemy ? enemy->gameObject().name() : std::string("an enemy")) +
                         " has no " + std::string(ToString(type)) + " state; it does nothing in it");
}

void EnemyStateMachine::GetHit(int32_t value, IHitter* hitter) {
    // Only the number changes here; a health of 3 hit for 5 becomes -2, and the next FixedUpdate
    // turns that into a death.
    currentHealth -= value;
    engine::Vector3 direction{};
    float power = 0;
    // Damage without a hitter has no direction and no power, yet it still restarts the knock-back
    // window below.
    if (hitter) {
        // Points from the hitter to the body, so the push leads away from the blow.
        direction = (character->position - hitter->HitterPosition()).normalized();
        power = hitter->GetKickbackPower();
    }
    kickTime = engine::Time::time();
    character->StartKicking(body_, direction, power);
    if (AudioManager* audio = AudioManager::Instance()) {
        // The health is already reduced, so the killing blow gets the death sound instead of the
        // hit sound.
        const SoundName sound = currentHealth <= 0 ? enemyInfo->GetDeathSound() : enemyInfo->GetHitSound();
        if (sound != SoundName::None) audio->PlaySound(sound);
    }
    HealthChanged.Raise();
}

void EnemyStateMachine::MoveCharacter(const engine::Vector3& target, float step) {
    // Must precede GetSteering, which would otherwise steer towards the previous target.
    arriveBehavior->target->position = target;
    const SteeringOutput steering = blendedSteeringBehavior->GetSteering();
    // Runs before the update, so the facing is judged from the position before this step.
    SetDirecton(target);
    character->Update(body_, steering, step);
}

void EnemyStateMachine::MoveCharacterWithoutChangingDirection(const engine::Vector3& target, float step) {
    arriveBehavior->target->position = target;
    const SteeringOutput steering = blendedSteeringBehavior->GetSteering();
    character->Update(body_, steering, step);
}

void EnemyStateMachine::SetDirecton(const engine::Vector3& target) {
    const engine::Vector2 d =
        engine::Vector2{target.x - character->position.x, target.y - character->position.y}.normalized();
    Direction facing;
    // The longer axis wins, and its sign picks the side: (-0.8, 0.6) is Left, (0.6, -0.8) is Down.
    // Equal lengths go to the vertical branch, so (0.7, 0.7) and a target at the body's own
    // position both give Down.
    if (std::fabs(d.x) > std::fabs(d.y))
        facing = d.y < d.x ? Direction::Right : Direction::Left;
    else
        facing = d.y > d.x ? Direction::Up : Direction::Down;
    if (engine::Animator* bodyAnimator = animator.get())
        bodyAnimator->SetInteger("direction", static_cast<int>(facing));
}

void EnemyStateMachine::CharacterEnterAnotherCharacter(const Enemy& other) {
    // The list shares ownership of the neighbour's Kinematic, so the entry stays valid until the
    // matching exit, even if that enemy is gone.
    if (std::shared_ptr<BrindleMark::Kinematic> body = other.GetKinematic())
        separationBehavior->targets.push_back(std::move(body));
}

void EnemyStateMachine::CharacterExitAnotherCharacter(const Enemy& other) {
    const std::shared_ptr<BrindleMark::Kinematic> body = other.GetKinematic();
    if (!body) return;
    auto& targets = separationBehavior->targets;
    const auto found = std::find(targets.begin(), targets.end(), body);
    // Removes a single entry to match a single enter; a neighbour that entered twice stays listed
    // until its second exit. An exit without an enter changes nothing.
    if (found != targets.end()) targets.erase(found);
}

const std::vector<std::shared_ptr<BrindleMark::Kinematic>>& EnemyStateMachine::SeparationTargets() const {
    return separationBehavior->targets;
}

}  // namespace BrindleMark::NPC::Enemies
