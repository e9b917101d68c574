/*
 * Turns the touches of a bed's separate parts into one call that starts the night. Awake gives
 * each part its index as id and keeps one flag per part. The parts report enter and exit through
 * that id, and the enter that completes the set sends the pivot position and the bed's restore
 * amounts to the player's SleepingBehavior. Parts must be initialised before their reports can be
 * matched to a flag.
 */
#include "player/sleeping/SleepingGroupTrigger.h"

#include <algorithm>

#include "core/constants/Attributes.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/inventory/InvItemDefinition.h"
#include "player/sleeping/SleepingBehavior.h"
#include "player/sleeping/SleepingTrigger.h"
#include "world/buildables/BuildableItemBase.h"

namespace BrindleMark {

void SleepingGroupTrigger::Configure(const engine::ConfigNode& fields) {
    fields.Reference("characterPivotSleepPoint", characterPivotSleepPoint);
    fields.ReferenceList("sleepingTriggers", sleepingTriggers);
}

void SleepingGroupTrigger::Awake() {
    if (sleepingTriggers.empty())
        for (SleepingTrigger* part : gameObject().GetComponentsInChildren<SleepingTrigger>(true))
            sleepingTriggers.emplace_back(part);
    // The id handed out here is the index into triggerFlags_, so the list must keep its order and
    // size afterwards.
    for (size_t i = 0; i < sleepingTriggers.size(); ++i)
        if (sleepingTriggers[i]) sleepingTriggers[i]->Init(this, static_cast<int>(i));
    triggerFlags_.assign(sleepingTriggers.size(), false);
    if (sleepingTriggers.empty()) engine::Log::Error("The bed " + gameObject().name() + " has no parts to lie on");
}

void SleepingGroupTrigger::NotifyTriggerEnter(int id, SleepingBehavior* sleeping) {
    // This also covers a bed without parts: all_of over an empty list is true, so the range check
    // is what keeps such a bed from starting a night.
    if (id < 0 || static_cast<size_t>(id) >= triggerFlags_.size()) return;
    triggerFlags_[static_cast<size_t>(id)] = true;
    // With three parts, touching 0 and 1 changes flags only; touching 2 as well starts the night.
    // Leaving part 1 before that clears its flag, and it must be touched again.
    if (!std::all_of(triggerFlags_.begin(), triggerFlags_.end(), [](bool touched) { return touched; })) return;
    if (!sleeping) {
        engine::Log::Error("The bed " + gameObject().name() + " was touched by a player without a sleeping behaviour");
        return;
    }
    const engine::Transform& point = characterPivotSleepPoint ? characterPivotSleepPoint->transform() : transform();
    sleeping->StartSleeping(point.position(), HealthToRestore(), EnergyToRestore());
}

void SleepingGroupTrigger::NotifyTriggerExit(int id) {
    if (id < 0 || static_cast<size_t>(id) >= triggerFlags_.size()) return;
    triggerFlags_[static_cast<size_t>(id)] = false;
}

int SleepingGroupTrigger::HealthToRestore() const {
    return RestoreAttribute(Attributes::HealthPointsRestore_Int);
}

int SleepingGroupTrigger::EnergyToRestore() const {
    return RestoreAttribute(Attributes::EnergyPointsRestore_Int);
}

// The default of 15 applies at three points: no buildable above this object, no item behind it, or
// an item without the attribute.
int SleepingGroupTrigger::RestoreAttribute(std::string_view name) const {
    const BuildableItemBase* bed = GetComponentInParent<BuildableItemBase>();
    const engine::InvItemDefinition* item = bed ? bed->GetUnderlyingItemDefenition() : nullptr;
    if (!item) return kDefaultRestore;
    return item->GetAttributeValue<int32_t>(name, kDefaultRestore);
}

HOLLOWMERE_REGISTER_COMPONENT(SleepingGroupTrigger)

}  // namespace BrindleMark
