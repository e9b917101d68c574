#pragma once

#include <memory>
#include <string>
#include <vector>

#include "villagers/npc/NPCScheduleEvent.h"

namespace BrindleMark::NPC {

// One villager's events, as authored. Stored as a JSON resource under "Data/Schedules/":
//   {"npcScheduleEventList": [{...one event, see NPCScheduleEvent...}]}
// An event that cannot be read is left out (logged); the rest stay.
class SO_NPCScheduleEventList {
public:
    static constexpr const char* RESOURCE_FOLDER = "Data/Schedules/";

    std::string name;
    std::vector<ScheduleEventRef> npcScheduleEventList;

    const std::vector<ScheduleEventRef>& NpcScheduleEventList() const { return npcScheduleEventList; }

    // Null (logged) when the text is no JSON object.
    static std::shared_ptr<SO_NPCScheduleEventList> FromJson(const std::string& text, const std::string& where);
    // The asset "Data/Schedules/<name>", loaded once and shared; null (logged) when missing or broken.
    static std::shared_ptr<SO_NPCScheduleEventList> Load(const std::string& name);
    static void ClearCache();
};

}  // namespace BrindleMark::NPC
