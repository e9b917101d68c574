#pragma once

#include <memory>
#include <set>

#include "core/events/Subscriptions.h"
#include "core/types/TimeInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "villagers/npc/NPCScheduleEvent.h"
#include "villagers/npc/NPCScheduleEventSort.h"
#include "villagers/npc/SO_NPCScheduleEventList.h"

namespace BrindleMark::NPC {

class LadaStockNPCMovement;
class LadaStockNPCPath;

// The schedule of a villager that lives inside one gameplay scene: every minute it follows the
// latest applicable event at or before the clock, and asks for a path only when that changes.
// Content: {"type": "LadaStockNPCSchedule", "so_NPCScheduleEventList": "Lada"} beside a
// LadaStockNPCMovement and a LadaStockNPCPath.
class LadaStockNPCSchedule : public engine::Component {
public:
    engine::Ref<LadaStockNPCMovement> ladaStockNPCMovement;
    std::shared_ptr<SO_NPCScheduleEventList> so_NPCScheduleEventList;
    std::multiset<ScheduleEventRef, NPCScheduleEventSort> npcScheduleEventSet;
    engine::Ref<LadaStockNPCPath> npcPath;
    ScheduleEventRef previousScheduleEvent;
    ScheduleEventRef cachedScheduleEventToFollow;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetEvents(const std::vector<ScheduleEventRef>& events);
    void GameTimeSystem_AdvanceMinute(const TimeInfo& timeInfo);
    // The latest applicable event at or before the time (hour x 100 + minute); among events of
    // one time the first in order wins. None when there is none.
    ScheduleEventRef FindClosestToTimeNPCScheduleEvent(const TimeInfo& timeInfo, int time);

private:
    Subscriptions subscriptions;
};

}  // namespace BrindleMark::NPC
