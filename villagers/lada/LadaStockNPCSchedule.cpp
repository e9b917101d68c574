/*
 * Picks the event a villager should be following from a sorted set and asks the path component to
 * lead it there. On waking it puts the villager straight onto the event already due; after that
 * each minute tick searches again and compares the result with the cached event.
 * FindClosestToTimeNPCScheduleEvent also writes previousScheduleEvent, which Awake relies on.
 */
#include "villagers/lada/LadaStockNPCSchedule.h"

#include <limits>

#include "core/events/EventHandler.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"
#include "villagers/lada/LadaStockNPCMovement.h"
#include "villagers/lada/LadaStockNPCPath.h"
#include "world/time/TimeManager.h"
#include "world/weather/WeatherManager.h"

namespace BrindleMark::NPC {

HOLLOWMERE_REGISTER_COMPONENT(LadaStockNPCSchedule)

void LadaStockNPCSchedule::Configure(const engine::ConfigNode& fields) {
    const std::string list = fields.String("so_NPCScheduleEventList");
    if (!list.empty()) so_NPCScheduleEventList = SO_NPCScheduleEventList::Load(list);
}

void LadaStockNPCSchedule::Awake() {
    if (!ladaStockNPCMovement) ladaStockNPCMovement = GetComponent<LadaStockNPCMovement>();
    npcPath = GetComponent<LadaStockNPCPath>();
    npcScheduleEventSet.clear();
    if (so_NPCScheduleEventList)
        for (const ScheduleEventRef& event : so_NPCScheduleEventList->NpcScheduleEventList())
            if (event) npcScheduleEventSet.insert(event);
    if (const TimeManager* clock = TimeManager::Instance()) {
        const TimeInfo& now = clock->TimeInfo();
        // The return value is dropped on purpose: the call also sets previousScheduleEvent, used
        // on the next line. 14:30 is passed as 1430.
        FindClosestToTimeNPCScheduleEvent(now, now.gameHour * 100 + now.gameMinute);
        if (previousScheduleEvent && ladaStockNPCMovement) ladaStockNPCMovement->MoveInstantly(previousScheduleEvent);
    }
    cachedScheduleEventToFollow = nullptr;
}

void LadaStockNPCSchedule::OnEnable() {
    subscriptions.Add(EventHandler::AdvanceGameMinuteEvent, this, &LadaStockNPCSchedule::GameTimeSystem_AdvanceMinute);
}

void LadaStockNPCSchedule::OnDisable() {
    subscriptions.Clear();
}

void LadaStockNPCSchedule::SetEvents(const std::vector<ScheduleEventRef>& events) {
    npcScheduleEventSet.clear();
    for (const ScheduleEventRef& event : events)
        if (event) npcScheduleEventSet.insert(event);
}

ScheduleEventRef LadaStockNPCSchedule::FindClosestToTimeNPCScheduleEvent(const TimeInfo& timeInfo, int time) {
    previousScheduleEvent = nullptr;
    ScheduleEventRef result;
    int best = std::numeric_limits<int>::max();
    const WeatherManager* weather = WeatherManager::Instance();
    // With no weather manager the day counts as dry, so events tied to other weather are passed
    // over.
    const Weather today = weather ? weather->currentWeather : Weather::Dry;
    for (const ScheduleEventRef& event : npcScheduleEventSet) {
        if (event->day != 0 && event->day != timeInfo.gameDay) continue;
        if (event->season != Season::None && event->season != timeInfo.gameSeason) continue;
        if (event->weather != Weather::None && event->weather != today) continue;
        const int gap = time - event->Time();
        // Stopping here relies on the set being in ascending time order. At 930, events at 800,
        // 900, 900 and 1000 give gaps 130, 30, 30 and -70: the first 900 wins, since an equal gap
        // does not replace it, and the loop ends at 1000.
        if (gap < 0) break;
        if (gap < best) {
            best = gap;
            result = event;
            previousScheduleEvent = event;
        }
    }
    return result;
}

void LadaStockNPCSchedule::GameTimeSystem_AdvanceMinute(const TimeInfo& timeInfo) {
    const ScheduleEventRef event =
        FindClosestToTimeNPCScheduleEvent(timeInfo, timeInfo.gameHour * 100 + timeInfo.gameMinute);
    if (event == cachedScheduleEventToFollow) return;
    // Stored even when null, so a stretch without a matching event logs once rather than at each
    // minute.
    cachedScheduleEventToFollow = event;
    if (!event) {
        engine::Log::Info("No schedule event match");
        return;
    }
    if (npcPath) npcPath->BuildPath(event, false);
}

}  // namespace BrindleMark::NPC
