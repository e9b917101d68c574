/*
 * Ranks two schedule events; a full tie gives 1 both ways round, so operator() treats the pair as
 * equivalent.
 */
#include "villagers/npc/NPCScheduleEventSort.h"

namespace BrindleMark::NPC {

int NPCScheduleEventSort::Compare(const NPCScheduleEvent& a, const NPCScheduleEvent& b) {
    if (a.Time() == b.Time()) return a.priority < b.priority ? -1 : 1;
    return a.Time() > b.Time() ? 1 : -1;
}

}  // namespace BrindleMark::NPC
