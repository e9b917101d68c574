#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace BrindleMark {

class SleepingBehavior;
class SleepingTrigger;

// A bed: the player lies on it once its body touches every part at the same time. The bed's
// item gives what the night restores ("HealthPointsRestore", "EnergyPointsRestore", 15 each
// when the item has none); the hour plays no part.
//
// Content fields: "characterPivotSleepPoint" (a path; this object by default), "sleepingTriggers"
// (paths; the parts among the children by default).
class SleepingGroupTrigger : public engine::Component {
public:
    static constexpr int kDefaultRestore = 15;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    void NotifyTriggerEnter(int id, SleepingBehavior* sleeping);
    void NotifyTriggerExit(int id);

    // The night's health and energy, from the bed's item.
    int HealthToRestore() const;
    int EnergyToRestore() const;
    const std::vector<bool>& triggerFlags() const { return triggerFlags_; }

private:
    int RestoreAttribute(std::string_view name) const;

    engine::Ref<engine::GameObject> characterPivotSleepPoint;
    std::vector<engine::Ref<SleepingTrigger>> sleepingTriggers;
    std::vector<bool> triggerFlags_;
};

}  // namespace BrindleMark
