#pragma once

#include "villagers/npc/NPCScheduleEvent.h"

namespace BrindleMark::NPC {

// The order of a villager's events: by time, then by priority (smaller first). Compare never
// answers 0, so events equal in both keep the order in which they were added.
struct NPCScheduleEventSort {
    static int Compare(const NPCScheduleEvent& a, const NPCScheduleEvent& b);

    // The ordering as a "less than" for sorting.
    bool operator()(const ScheduleEventRef& a, const ScheduleEventRef& b) const { return Compare(*a, *b) < 0; }
};

}  // namespace BrindleMark::NPC
