#pragma once

#include <cstdint>
#include <memory>

#include "core/events/Event.h"
#include "core/steering/Kinematic.h"
#include "core/types/EnemyInfo.h"
#include "core/utils/ITriggerListener.h"
#include "dungeon/enemies/EnemyStateMachine.h"
#include "dungeon/enemies/IHittable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class Animator;
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace BrindleMark::Utils {
class TriggerSensor;
}

namespace BrindleMark::NPC::Enemies {

class EnemyAttackSensorController;

// Every hostile creature: it builds its state machine when it starts (again on every life a
// pool gives it), steps it while active, takes weapon hits and tells the machine which other
// enemies its neighbour sensor touches.
class Enemy : public engine::Component, public Utils::ITriggerListener, public Dungeon::IHittable {
public:
    // "enemyInfo" (an asset under "Data/Enemies/"), "IsActive"; references "characterCollider",
    // "rigidBody2D", "animator", "otherEnemiesTriggerSensor", "enemyAttackSensorController". An
    // unnamed body collider, rigidbody or animator is the one on the enemy's object.
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    // The kind's machine: the base one starts wandering, with the knock-back window.
    virtual std::unique_ptr<EnemyStateMachine> GetEnemyStateMachine();
    // Returns value unchanged, for the caller to show. Dead targets are the caller's to skip.
    int32_t GetHit(int32_t value, IHitter* hitter) override;
    bool IsDead() const override;
    bool IsStateMachineInitialized() const { return stateMachine != nullptr; }
    engine::GameObject& GetGameObject() override { return gameObject(); }

    void OnSensorTriggerEnter2D(Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;
    void OnSensorTriggerExit2D(Utils::TriggerSensor& sensor, engine::Collider2D& collider) override;

    // None until the machine is built.
    std::shared_ptr<BrindleMark::Kinematic> GetKinematic() const;
    EnemyType Type() const { return enemyInfo ? enemyInfo->type : EnemyType::Slime; }
    EnemyAttackSensorController* GetEnemyAttackSensorController() const { return enemyAttackSensorController.get(); }
    int32_t CurrentHealth() const { return stateMachine ? stateMachine->CurrentHealth() : 0; }
    int32_t MaxHealth() const { return enemyInfo ? enemyInfo->maxHealth : 0; }
    EnemyStateMachine* GetStateMachine() const { return stateMachine.get(); }

    std::shared_ptr<const EnemyInfo> enemyInfo;
    engine::Ref<engine::Collider2D> characterCollider;
    engine::Ref<engine::Rigidbody2D> rigidBody2D;
    engine::Ref<engine::Animator> animator;
    engine::Ref<Utils::TriggerSensor> otherEnemiesTriggerSensor;
    engine::Ref<EnemyAttackSensorController> enemyAttackSensorController;
    // False freezes the enemy; hits still land. Kept across the lives a pool gives it.
    bool IsActive = true;
    // Raised whenever the machine's health changed.
    Event<> HealthChanged;

private:
    void StateMachineHealthChanged();
    Enemy* OtherEnemy(engine::Collider2D& collider) const;

    std::unique_ptr<EnemyStateMachine> stateMachine;
};

}  // namespace BrindleMark::NPC::Enemies
