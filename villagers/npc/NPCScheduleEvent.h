#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/scenes/SceneName.h"
#include "core/types/Direction.h"
#include "core/types/Season.h"
#include "platform/animation/AnimationClip.h"
#include "world/grid/GridCoordinate.h"

namespace engine {
class ConfigNode;
}

namespace BrindleMark::NPC {

// One authored entry of a villager's day: when it sets off, on which days and in which weather,
// and where it goes, faces and what it plays there.
//
// In a schedule asset: {"hour": 8, "minute": 30, "priority": 1, "day": 0, "weather": "None",
//   "season": "None", "toSceneName": "Scene2_Town", "toGridCoordinate": [12, 7],
//   "npcFacingDirectionAtDestination": "Down", "animationAtDestination": "Villagers/Sweep"}
// A missing weather or season means any; a missing clip means standing idle.
class NPCScheduleEvent {
public:
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t priority = 0;
    // Day of the season 1..30; 0 is every day.
    int32_t day = 0;
    Weather weather = Weather::None;
    Season season = Season::None;
    SceneName toSceneName = SceneName::Scene1_Farm;
    GridCoordinate toGridCoordinate;
    Direction npcFacingDirectionAtDestination = Direction::None;
    engine::ClipRef animationAtDestination;

    NPCScheduleEvent() = default;
    NPCScheduleEvent(int32_t hour, int32_t minute, int32_t priority, int32_t day, Weather weather, Season season,
                     SceneName toSceneName, GridCoordinate toGridCoordinate, engine::ClipRef animationAtDestination,
                     Direction npcFacingDirectionAtDestination);

    // Compared with the clock's hour x 100 + minute; seconds play no part.
    int32_t Time() const { return hour * 100 + minute; }
    std::string ToString() const;
    // Everything but the priority; clips by identity.
    bool SameAs(const NPCScheduleEvent* other) const;

    // None (logged with the place) when a field names no member.
    static std::optional<NPCScheduleEvent> Read(const engine::ConfigNode& node, const std::string& where);
};

using ScheduleEventRef = std::shared_ptr<const NPCScheduleEvent>;

}  // namespace BrindleMark::NPC
