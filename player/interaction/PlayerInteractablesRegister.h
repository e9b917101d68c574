#pragma once

#include <vector>

#include "core/scheduler/IScheduleBehaviour.h"
#include "core/scheduler/ScheduleBehaviorRecord.h"
#include "platform/engine/Object.h"

class ItemInteractable;
namespace BrindleMark::Scheduler {
class IScheduler;
}

// The usable world objects whose trigger area the player is in, in the order they were
// entered; gamepad and touch use the first one still in reach. A plain object owned by Player;
// the frame scheduler prunes it now and then.
class PlayerInteractablesRegister : public BrindleMark::Scheduler::IScheduleBehaviour {
public:
    static constexpr float kReach = 20.0f;
    static constexpr int kFrequency = 200;
    static constexpr int kPhase = 709;

    PlayerInteractablesRegister() { interactables_.reserve(3); }
    // Registers its record (200, 709) with the scheduler, when there is one. A scheduler that is
    // an engine object names itself too, so that a release after its destruction does nothing.
    explicit PlayerInteractablesRegister(BrindleMark::Scheduler::IScheduler* scheduler,
                                         engine::Object* schedulerObject = nullptr);
    ~PlayerInteractablesRegister() override;
    PlayerInteractablesRegister(const PlayerInteractablesRegister&) = delete;
    PlayerInteractablesRegister& operator=(const PlayerInteractablesRegister&) = delete;

    // No duplicate check: entering twice lists the object twice.
    void Add(ItemInteractable& interactable);
    // The first occurrence only.
    void Remove(ItemInteractable& interactable);
    // The first listed object that still exists and is in reach; null when none.
    ItemInteractable* Get() const;
    // Drops destroyed and far-away entries.
    void Run(float timeBudget) override;
    // Takes the record out of the scheduler; the register is no longer pruned.
    void Release();
    const BrindleMark::Scheduler::ScheduleRecordPtr& behaviorRecord() const { return behaviorRecord_; }

    // Farther than kReach from the player's pivot (in three dimensions); true without a player.
    static bool CheckIfFarAwayDistance(const ItemInteractable& interactable);

    size_t size() const { return interactables_.size(); }
    bool Contains(const ItemInteractable& interactable) const;

private:
    BrindleMark::Scheduler::IScheduler* scheduler_ = nullptr;
    engine::Ref<engine::Object> schedulerObject_;
    bool schedulerIsObject_ = false;
    BrindleMark::Scheduler::ScheduleRecordPtr behaviorRecord_;
    std::vector<engine::Ref<ItemInteractable>> interactables_;
};
