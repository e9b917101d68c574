#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/events/Event.h"
#include "core/scheduler/BaseSchedulerBehaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "world/buildables/IChoppable.h"
#include "world/buildables/IHittable.h"

namespace engine {
class Animator;
class Collider2D;
class InvItemDefinition;
class Rigidbody2D;
}  // namespace engine
class AnimalEntry;
class AnimalState;
class AnimalIdleState;
class AnimalWalkState;
class AnimalEatState;
class AnimalSleepState;
class AnimalDeathState;
class AnimalForceGoInDirectionState;
class AnimalKickback;

// The body of a farm animal: one state component per behaviour, updated by the frame scheduler
// every 17 to 20 frames; walking and kickback move the rigidbody in physics steps. Tools chop
// it, weapons hit it, the bucket asks it for its product.
// Content fields: "animalCollider2D" (path; else the first collider of the object),
// "animalKickback" (path; else the object's own).
class Animal : public BrindleMark::Scheduler::BaseSchedulerBehaviour,
               public IChoppable,
               public BrindleMark::Dungeon::IHittable {
public:
    // Game hours: asleep from 22:00 to 05:59, going inside before 07:00 and from 20:00, eating
    // from 05:00 to 22:59.
    static constexpr int32_t SLEEP_START = 22;
    static constexpr int32_t SLEEP_END = 5;
    static constexpr int32_t GO_INSIDE_TIME_START = 20;
    static constexpr int32_t GO_INSIDE_TIME_END = 7;
    static constexpr int32_t EAT_TIME_START = 5;
    static constexpr int32_t EAT_TIME_END = 22;
    static constexpr int kSchedulerFrequency = 10;
    static constexpr int kMinSchedulerPhase = 7;
    static constexpr int kMaxSchedulerPhase = 10;

    engine::Ref<engine::Collider2D> animalCollider2D;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Rigidbody2D> rigidBody2D;
    engine::Ref<AnimalIdleState> idleState;
    engine::Ref<AnimalWalkState> walkState;
    engine::Ref<AnimalSleepState> sleepState;
    engine::Ref<AnimalDeathState> deathState;
    engine::Ref<AnimalForceGoInDirectionState> animalForceGoInDirectionState;
    engine::Ref<AnimalEatState> eatState;
    engine::Ref<AnimalKickback> animalKickback;
    int32_t health = 0;
    engine::Ref<AnimalEntry> animalEntry;
    // A hit that leaves the animal alive.
    Event<> AnimalGotHitButNotDead;
    // Raised by the record once it has given the body its record.
    Event<> AnimalInitialized;

    // Read the game clock; without one it is never time to go inside, to sleep or to eat.
    static bool IsTimeToSleep();
    static bool IsTimeToSleep(int32_t hour) { return hour >= SLEEP_START || hour <= SLEEP_END; }
    static bool IsTimeToGoInside();
    static bool IsTimeToGoInside(int32_t hour) { return hour < GO_INSIDE_TIME_END || hour >= GO_INSIDE_TIME_START; }
    static bool IsTimeToEat();
    static bool IsTimeToEat(int32_t hour) { return hour >= EAT_TIME_START && hour <= EAT_TIME_END; }

    // The centre of a cell and the cell holding a point, on the scene's grid (one world unit a
    // cell without one).
    static engine::Vector3 GetWorldPosition(const engine::Vector3Int& cell);
    static engine::Vector3Int GetGridPosition(const engine::Vector3& point);

    AnimalState* state() const { return state_.get(); }
    void ChangeStateTo(AnimalState* next);
    void Init(AnimalEntry& entry);
    // The health that the states test: the record's while the body has one.
    int32_t CurrentHealth() const;

    // The door zones: leaving the interior (true) or reaching the door from outside (false).
    void TransitionTo(bool goOutOfBuilding);
    // The forced walk reached the door.
    void TransitionEnded();

    // IHittable: always the damage given.
    int32_t GetHit(int32_t damage, IHitter* hitter) override;
    bool IsDead() const override { return health <= 0; }
    // IChoppable
    bool CanBeChopped() const override { return true; }
    std::string CantBeUsedByToolMessage() const override { return {}; }
    void Chop(int damage, const MovementInfo& movementInfo, IHitter* hitter) override;
    engine::Vector3 GetClosestToPlayerPoint(const engine::Vector3& playerPosition) const override;
    engine::GameObject& GetGameObject() override;

    // The bucket's request: empty when the product was given, else the text to show.
    std::string ProduceItemOnClick();
    // One (definition, amount) per death item of the kind; the amount follows the record's mood.
    std::vector<std::pair<const engine::InvItemDefinition*, int32_t>> GetItemsOnDeath() const;

    // Scheduler
    void Run(float time) override;
    std::pair<int, int> GetFrequencyAndPhase() override;

    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;

private:
    engine::Routine Dying();

    engine::Ref<AnimalState> state_;
};
