/*
 * Holds a villager's events in time order and starts the walk to the one that is due. Awake fills
 * the set, and two handlers subscribed in OnEnable then pick from it, one on the minute tick and
 * one after a scene load. Both end in Follow, which announces the event and hands it to NPCPath.
 * Both scans stop early and so rely on the set being sorted.
 */
#include "villagers/npc/NPCSchedule.h"

#include <algorithm>

#include "core/events/EventHandler.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "villagers/npc/NPCMovement.h"
#include "villagers/npc/NPCPath.h"
#include "villagers/npc/NPCScheduleEventSort.h"
#include "world/time/TimeManager.h"
#include "world/weather/WeatherManager.h"

namespace BrindleMark::NPC {

HOLLOWMERE_REGISTER_COMPONENT(NPCSchedule)

void NPCSchedule::Configure(const engine::ConfigNode& fields) {
    const std::string list = fields.String("so_NPCScheduleEventList");
    if (!list.empty()) so_NPCScheduleEventList = SO_NPCScheduleEventList::Load(list);
    ignoreObstacles = fields.Bool("ignoreObstacles", ignoreObstacles);
}

void NPCSchedule::Awake() {
    // Without an authored list, events already given through SetEvents are kept.
    if (so_NPCScheduleEventList) SetEvents(so_NPCScheduleEventList->NpcScheduleEventList());
    npcPath = GetComponent<NPCPath>();
}

void NPCSchedule::SetEvents(const std::vector<ScheduleEventRef>& events) {
    npcScheduleEventSet.clear();
    // Null entries are dropped here because the sort and both scans dereference every entry
    // unchecked.
    for (const ScheduleEventRef& event : events)
        if (event) npcScheduleEventSet.push_back(event);
    std::stable_sort(npcScheduleEventSet.begin(), npcScheduleEventSet.end(), NPCScheduleEventSort{});
}

void NPCSchedule::OnEnable() {
    subscriptions.Add(EventHandler::AdvanceGameMinuteEvent, this, &NPCSchedule::GameTimeSystem_AdvanceMinute);
    subscriptions.Add(EventHandler::AfterSceneLoadAndDataRestoredEvent, this, &NPCSchedule::FinishInitialization);
}

void NPCSchedule::OnDisable() {
    subscriptions.Clear();
}

// True means the event does not apply now. Day 0, Season::None and Weather::None each match
// anything.
bool NPCSchedule::CheckWhenToSkipEvent(const TimeInfo& timeInfo, const NPCScheduleEvent& event) {
    if (event.day != 0 && event.day != timeInfo.gameDay) return true;
    if (event.season != Season::None && event.season != timeInfo.gameSeason) return true;
    if (event.weather != Weather::None) {
        const WeatherManager* weather = WeatherManager::Instance();
        // With no WeatherManager the day counts as dry, so dry-weather events still apply and
        // those for other weathers are skipped.
        const Weather today = weather ? weather->currentWeather : Weather::Dry;
        if (event.weather != today) return true;
    }
    return false;
}

void NPCSchedule::GameTimeSystem_AdvanceMinute(const TimeInfo& timeInfo) {
    // Ticks are ignored until the first scene load has finished; from then on the flag stays set.
    if (!initialized) return;
    const int now = CovertTimeToIntValue(timeInfo);
    for (const ScheduleEventRef& event : npcScheduleEventSet) {
        if (event->Time() < now) continue;
        if (event->Time() > now) return;
        // A skipped event gives way to the next one of the same minute, so several entries at 830
        // can cover different seasons or weathers.
        if (CheckWhenToSkipEvent(timeInfo, *event)) continue;
        Follow(event);
        return;
    }
}

void NPCSchedule::FinishInitialization() {
    initialized = true;
    const TimeManager* clock = TimeManager::Instance();
    FindClosestNPCScheduleEvent(clock ? clock->TimeInfo() : TimeInfo{});
}

void NPCSchedule::FindClosestNPCScheduleEvent(const TimeInfo& timeInfo) {
    const int now = CovertTimeToIntValue(timeInfo);
    ScheduleEventRef candidate;
    for (const ScheduleEventRef& event : npcScheduleEventSet) {
        // Each applicable event replaces the one before it. With events at 600, 830 and 1200 and
        // the clock at 900, the scan passes 600, keeps 830 and stops at 1200. Before the first
        // event of the day there is no candidate and nothing changes.
        if (event->Time() > now) break;
        if (!CheckWhenToSkipEvent(timeInfo, *event)) candidate = event;
    }
    if (!candidate) return;
    Follow(candidate);
    // The event is the target even when no path comes: the villager turns and plays as there.
    if (auto* movement = GetComponent<NPCMovement>()) movement->SetScheduleEventDetails(candidate);
}

void NPCSchedule::Follow(const ScheduleEventRef& event) {
    // Raised before the path is requested, and also when the villager has no NPCPath.
    OnNPCScheduleEventStartBuildingPath.Raise(*event);
    if (npcPath) npcPath->BuildPath(event, ignoreObstacles);
}

}  // namespace BrindleMark::NPC
