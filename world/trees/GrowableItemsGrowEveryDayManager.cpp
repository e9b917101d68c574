/*
 * Turns the days between the scene's last saved time and the clock into growth for its trees. The
 * work waits for AfterSceneLoadAndDataRestoredEvent, because loading sets a tree's age outright
 * and would overwrite days added earlier. OnEnable and OnDisable keep the subscription single and
 * paired through subscribed_.
 */
#include "world/trees/GrowableItemsGrowEveryDayManager.h"

#include "core/events/EventHandler.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/time/SceneTimeManager.h"
#include "world/time/TimeManager.h"
#include "world/trees/TreeBuildableItem.h"

void GrowableItemsGrowEveryDayManager::OnEnable() {
    if (subscribed_) return;
    EventHandler::AfterSceneLoadAndDataRestoredEvent.Subscribe(
        this, &GrowableItemsGrowEveryDayManager::CheckIfNeedGrowGrowables);
    subscribed_ = true;
}

void GrowableItemsGrowEveryDayManager::OnDisable() {
    if (!subscribed_) return;
    EventHandler::AfterSceneLoadAndDataRestoredEvent.Unsubscribe(
        this, &GrowableItemsGrowEveryDayManager::CheckIfNeedGrowGrowables);
    subscribed_ = false;
}

void GrowableItemsGrowEveryDayManager::CheckIfNeedGrowGrowables() {
    const TimeManager* clock = TimeManager::Instance();
    const SceneTimeManager* times = SceneTimeManager::Instance();
    if (!clock || !times) {
        engine::Log::Warning("GrowableItemsGrowEveryDayManager: no clock or scene times; the trees do not catch up");
        return;
    }
    FindAndGrowGrowables(SceneTimeManager::GetTimeDifferenceInDays(clock->TimeInfo(), times->LastSavedTimeInfo()));
}

void GrowableItemsGrowEveryDayManager::FindAndGrowGrowables(int32_t days) {
    BuildableItemManager* manager = BuildableItemManager::Instance();
    if (!manager) return;
    // AdvanceDays is virtual, so fruit trees grow their fruit here as well. Growables that are not
    // trees fail the cast and are skipped. Zero days are passed on too, since the call still
    // rebuilds the tree.
    for (BuildableItemBase* buildable : manager->FindAllBuildingsByPurpose(BuildableItemPurpose::GrowableItem))
        if (auto* tree = dynamic_cast<TreeBuildableItem*>(buildable)) tree->AdvanceDays(days);
}

HOLLOWMERE_REGISTER_COMPONENT(GrowableItemsGrowEveryDayManager)
