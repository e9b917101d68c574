#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "core/events/Event.h"
#include "core/steering/ArriveBehavior.h"
#include "core/steering/BlendedSteering.h"
#include "core/steering/Kinematic.h"
#include "core/steering/RigidbodySteeringBody.h"
#include "core/steering/Separation.h"
#include "core/types/EnemyInfo.h"
#include "core/types/IHitter.h"
#include "dungeon/enemies/KickbackState.h"
#include "dungeon/enemies/State.h"
#include "dungeon/enemies/StateType.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace BrindleMark::NPC::Enemies {

class Enemy;

// The plain-object state machine of one enemy: its health, one instance of each of its states,
// the current state and the moving body with its steering. Built in two steps, because a
// constructor cannot reach a derived class's SetBotStates: construct, then Initialize.
class EnemyStateMachine {
public:
    static constexpr float ARRIVE_WEIGHT = 0.7f;
    static constexpr float SEPARATION_WEIGHT = 0.3f;

    EnemyStateMachine(Enemy& enemy, std::shared_ptr<const EnemyInfo> enemyInfo, engine::Collider2D* collider,
                      engine::Rigidbody2D* rigidbody, engine::Animator* animator, StateType stateType,
                      bool hasKickTimeout);
    virtual ~EnemyStateMachine() = default;
    EnemyStateMachine(const EnemyStateMachine&) = delete;
    EnemyStateMachine& operator=(const EnemyStateMachine&) = delete;

    // Fills the state table (the actual class's SetBotStates) and enters the initial state,
    // raising StateChanged. Runs once, before the first step.
    void Initialize();

    // One physics step: death once health is gone, else the knock-back window or the state.
    void FixedUpdate(float deltaTime);
    // Enters the state again when it is the current one. A type the table lacks is logged once
    // and leaves the machine without a state, whose steps are skipped.
    void ChangeStateTo(StateType type);
    // Takes value off the health (no lower limit) and pushes the body away from the hitter.
    void GetHit(int32_t value, IHitter* hitter);
    bool IsDead() const { return currentHealth <= 0; }

    // Steers towards the target and faces it; step is the state's speed factor times the
    // physics step.
    void MoveCharacter(const engine::Vector3& target, float step);
    void MoveCharacterWithoutChangingDirection(const engine::Vector3& target, float step);
    // Faces the point without moving: the animator's "direction".
    void SetDirecton(const engine::Vector3& target);

    // Neighbours to keep apart from: one entry per entry of the other into the sensor.
    void CharacterEnterAnotherCharacter(const Enemy& other);
    void CharacterExitAnotherCharacter(const Enemy& other);
    const std::vector<std::shared_ptr<BrindleMark::Kinematic>>& SeparationTargets() const;

    // None while the current type has no state in the table.
    BrindleMark::NPC::Enemies::State* CurrentState() const { return state; }
    StateType CurrentStateType() const { return stateType_; }
    engine::Collider2D* Collider() const { return collider.get(); }
    Enemy* CharacterMonobehavior() const { return characterMonobehavior.get(); }
    engine::Rigidbody2D* Rigidbody2D() const { return rigidbody2D.get(); }
    engine::Animator* Animator() const { return animator.get(); }
    const EnemyInfo& Info() const { return *enemyInfo; }
    int32_t CurrentHealth() const { return currentHealth; }
    float KickTime() const { return kickTime; }
    bool HasKickTimeout() const { return hasKickTimeout; }
    ISteeringBody2D& Body() { return body_; }

    std::shared_ptr<BrindleMark::Kinematic> character;
    // Raised after every hit.
    Event<> HealthChanged;
    // Raised after every change, with the requested type.
    Event<StateType> StateChanged;

    // Shared by every machine: it keeps no data.
    static inline KickbackState kickbackState;

protected:
    // Only creates state objects: fields a derived machine sets in its own constructor are
    // read by its states when they are entered.
    virtual void SetBotStates();

    std::map<StateType, std::unique_ptr<BrindleMark::NPC::Enemies::State>> stateDictionary;

private:
    void Die();
    void LogMissingState(StateType type);

    std::shared_ptr<ArriveBehavior> arriveBehavior;
    std::shared_ptr<Separation> separationBehavior;
    std::shared_ptr<BlendedSteering> blendedSteeringBehavior;
    BrindleMark::NPC::Enemies::State* state = nullptr;
    StateType stateType_;
    int32_t currentHealth = 0;
    std::shared_ptr<const EnemyInfo> enemyInfo;
    engine::Ref<engine::Collider2D> collider;
    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    engine::Ref<engine::Animator> animator;
    engine::Ref<Enemy> characterMonobehavior;
    RigidbodySteeringBody body_;
    float kickTime = 0;
    bool hasKickTimeout = true;
    bool initialized_ = false;
    bool inDeathState_ = false;
    // Set by the step that processed the death, so a life ends once even without a death state.
    bool deathProcessed_ = false;
    std::set<StateType> loggedMissing_;
};

}  // namespace BrindleMark::NPC::Enemies
