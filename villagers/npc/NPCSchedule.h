#pragma once

#include <memory>
#include <vector>

#include "core/events/Event.h"
#include "core/events/Subscriptions.h"
#include "core/types/TimeInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "villagers/npc/NPCScheduleEvent.h"
#include "villagers/npc/SO_NPCScheduleEventList.h"

namespace BrindleMark::NPC {

class NPCPath;

// Decides which of a villager's events it follows: at each game minute the first applicable
// event of exactly that minute; after each scene load the latest applicable event already due.
// Content: {"type": "NPCSchedule", "so_NPCScheduleEventList": "<name under Data/Schedules/>",
//           "ignoreObstacles": false}
class NPCSchedule : public engine::Component {
public:
    std::shared_ptr<SO_NPCScheduleEventList> so_NPCScheduleEventList;
    // Sorted by NPCScheduleEventSort; equal events in list order.
    std::vector<ScheduleEventRef> npcScheduleEventSet;
    engine::Ref<NPCPath> npcPath;
    Event<const NPCScheduleEvent&> OnNPCScheduleEventStartBuildingPath;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IgnoreObstacles() const { return ignoreObstacles; }
    void SetIgnoreObstacles(bool value) { ignoreObstacles = value; }
    bool Initialized() const { return initialized; }

    // Replaces the events (as the asset's list would give them) and sorts them.
    void SetEvents(const std::vector<ScheduleEventRef>& events);

    void GameTimeSystem_AdvanceMinute(const TimeInfo& timeInfo);
    void FinishInitialization();
    void FindClosestNPCScheduleEvent(const TimeInfo& timeInfo);
    static bool CheckWhenToSkipEvent(const TimeInfo& timeInfo, const NPCScheduleEvent& event);
    static int CovertTimeToIntValue(const TimeInfo& timeInfo) { return timeInfo.gameMinute + timeInfo.gameHour * 100; }

private:
    void Follow(const ScheduleEventRef& event);

    bool ignoreObstacles = false;
    bool initialized = false;
    Subscriptions subscriptions;
};

}  // namespace BrindleMark::NPC
