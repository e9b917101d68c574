/*
 * Keeps the ordered list of interactables around the player and hands out the first one in reach,
 * which need not be the nearest. The scheduler calls Run through the registered record to erase
 * entries that are destroyed or too far away. Get applies the same tests itself without erasing,
 * so it skips stale entries that await the next run.
 */
#include "player/interaction/PlayerInteractablesRegister.h"

#include <algorithm>

#include "core/scheduler/IScheduler.h"
#include "platform/engine/Math.h"
#include "player/Player.h"
#include "world/interactables/ItemInteractable.h"

PlayerInteractablesRegister::PlayerInteractablesRegister(BrindleMark::Scheduler::IScheduler* scheduler,
                                                         engine::Object* schedulerObject)
    : scheduler_(scheduler),
      schedulerObject_(schedulerObject),
      schedulerIsObject_(schedulerObject != nullptr),
      behaviorRecord_(std::make_shared<BrindleMark::Scheduler::ScheduleBehaviorRecord>(kFrequency, kPhase, this)) {
    interactables_.reserve(3);
    if (scheduler_) scheduler_->AddUpdatableBehavior(behaviorRecord_);
}

PlayerInteractablesRegister::~PlayerInteractablesRegister() {
    Release();
}

void PlayerInteractablesRegister::Release() {
    // A null reference alone is ambiguous: it also occurs for a scheduler that was never given as
    // an engine object. The flag tells the two apart, so such a scheduler still gets its record
    // removed.
    const bool schedulerGone = schedulerIsObject_ && !schedulerObject_;
    if (scheduler_ && behaviorRecord_ && !schedulerGone) scheduler_->RemoveUpdatableBehavior(behaviorRecord_);
    // Makes a later call, such as the destructor's after an explicit release, do nothing.
    scheduler_ = nullptr;
}

void PlayerInteractablesRegister::Add(ItemInteractable& interactable) {
    interactables_.emplace_back(&interactable);
}

void PlayerInteractablesRegister::Remove(ItemInteractable& interactable) {
    const auto it = std::find_if(interactables_.begin(), interactables_.end(),
                                 [&](const engine::Ref<ItemInteractable>& e) { return e.get() == &interactable; });
    if (it != interactables_.end()) interactables_.erase(it);
}

ItemInteractable* PlayerInteractablesRegister::Get() const {
    for (const auto& entry : interactables_)
        if (entry && !CheckIfFarAwayDistance(*entry)) return entry.get();
    return nullptr;
}

void PlayerInteractablesRegister::Run(float /*timeBudget*/) {
    std::erase_if(interactables_,
                  [](const engine::Ref<ItemInteractable>& e) { return !e || CheckIfFarAwayDistance(*e); });
}

bool PlayerInteractablesRegister::CheckIfFarAwayDistance(const ItemInteractable& interactable) {
    Player* player = Player::Instance();
    // With no living player everything counts as far away, so Get returns null and Run empties the
    // list.
    if (!engine::IsAlive(player)) return true;
    const engine::Vector3 d = player->GetCharacterPivotPosition() - interactable.transform().position();
    // Compares squares to avoid a root. An offset of (12, 16, 0) gives 400, exactly the limit for
    // a reach of 20, and still counts as near.
    return d.x * d.x + d.y * d.y + d.z * d.z > kReach * kReach;
}

bool PlayerInteractablesRegister::Contains(const ItemInteractable& interactable) const {
    return std::any_of(interactables_.begin(), interactables_.end(),
                       [&](const engine::Ref<ItemInteractable>& e) { return e.get() == &interactable; });
}
