/*
 * Builds, compares and prints single schedule entries. Read turns one config node into an event,
 * starting from the defaults and overwriting field by field. A bad time, weather, season, scene or
 * direction rejects the whole entry with a logged error, while an unknown clip only costs the
 * animation. The caller supplies the place text that prefixes each message.
 */
#include "villagers/npc/NPCScheduleEvent.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"

namespace BrindleMark::NPC {

namespace {

// Tries each enum value from 0 up to Count and compares its printed name, so the names accepted in
// content are exactly those that ToString gives. This needs the enum values to run without gaps
// from 0. The match is case-sensitive, and an unknown name gives nullopt.
std::optional<Weather> WeatherFromName(const std::string& name) {
    for (int32_t i = 0; i < static_cast<int32_t>(Weather::Count); ++i)
        if (ToString(static_cast<Weather>(i)) == name) return static_cast<Weather>(i);
    return std::nullopt;
}

}  // namespace

// Stores the values as given, without the time check that Read makes. The clip comes before the
// facing direction in the parameters.
NPCScheduleEvent::NPCScheduleEvent(int32_t hour_, int32_t minute_, int32_t priority_, int32_t day_, Weather weather_,
                                   Season season_, SceneName toSceneName_, GridCoordinate toGridCoordinate_,
                                   engine::ClipRef animationAtDestination_, Direction npcFacingDirectionAtDestination_)
    : hour(hour_),
      minute(minute_),
      priority(priority_),
      day(day_),
      weather(weather_),
      season(season_),
      toSceneName(toSceneName_),
      toGridCoordinate(toGridCoordinate_),
      npcFacingDirectionAtDestination(npcFacingDirectionAtDestination_),
      animationAtDestination(std::move(animationAtDestination_)) {}

std::string NPCScheduleEvent::ToString() const {
    // The time is printed in its packed form, so 8:05 appears as 805. The leading :: is needed
    // because the member ToString hides the free functions of that name.
    return "Time: " + std::to_string(Time()) + ", Priority: " + std::to_string(priority) +
           ", Day: " + std::to_string(day) + " Weather: " + std::string(::ToString(weather)) +
           ", Season: " + std::string(::ToString(season));
}

bool NPCScheduleEvent::SameAs(const NPCScheduleEvent* other) const {
    if (!other) return false;
    if (other == this) return true;
    // Two events that differ only in priority count as the same.
    return hour == other->hour && minute == other->minute && day == other->day && weather == other->weather &&
           season == other->season && toSceneName == other->toSceneName &&
           toGridCoordinate == other->toGridCoordinate &&
           npcFacingDirectionAtDestination == other->npcFacingDirectionAtDestination &&
           animationAtDestination == other->animationAtDestination;
}

std::optional<NPCScheduleEvent> NPCScheduleEvent::Read(const engine::ConfigNode& node, const std::string& where) {
    NPCScheduleEvent event;
    event.hour = node.Int("hour");
    event.minute = node.Int("minute");
    event.priority = node.Int("priority");
    event.day = node.Int("day");
    // Time() packs the hour and minute into one number, which orders correctly only while minutes
    // stay below 60: 8:75 would become 875 and 7:100 would become 800, the same as 8:00. Day and
    // priority are taken as read, with no range check.
    if (event.hour < 0 || event.hour > 23 || event.minute < 0 || event.minute > 59) {
        engine::Log::Error(where + ": the time " + std::to_string(event.hour) + ":" + std::to_string(event.minute) +
                           " is no time of day");
        return std::nullopt;
    }
    // An absent key keeps the default None, which matches any weather. A key that is present must
    // name a known weather, so a typing error drops the event instead of widening it to every day.
    if (node.Has("weather")) {
        const auto weather = WeatherFromName(node.String("weather"));
        if (!weather) {
            engine::Log::Error(where + ": no weather \"" + node.String("weather") + "\"");
            return std::nullopt;
        }
        event.weather = *weather;
    }
    if (node.Has("season")) {
        const auto season = SeasonFromName(node.String("season"));
        if (!season) {
            engine::Log::Error(where + ": no season \"" + node.String("season") + "\"");
            return std::nullopt;
        }
        event.season = *season;
    }
    // The destination scene has no Has check and no fallback: text that does not parse drops the
    // event.
    const auto scene = TryParseSceneName(node.String("toSceneName"));
    if (!scene) {
        engine::Log::Error(where + ": no scene \"" + node.String("toSceneName") + "\"");
        return std::nullopt;
    }
    event.toSceneName = *scene;
    const engine::Vector2Int cell = node.Vec2Int("toGridCoordinate");
    event.toGridCoordinate = GridCoordinate(cell.x, cell.y);
    if (node.Has("npcFacingDirectionAtDestination")) {
        const auto direction = TryParseDirection(node.String("npcFacingDirectionAtDestination"));
        if (!direction) {
            engine::Log::Error(where + ": no direction \"" + node.String("npcFacingDirectionAtDestination") + "\"");
            return std::nullopt;
        }
        event.npcFacingDirectionAtDestination = *direction;
    }
    const std::string clip = node.String("animationAtDestination");
    if (!clip.empty()) {
        event.animationAtDestination = engine::AnimationClips::Find(clip);
        // The event is kept with a null clip, since the walk itself does not depend on the
        // animation.
        if (!event.animationAtDestination) engine::Log::Warning(where + ": the villager stands idle there instead");
    }
    return event;
}

}  // namespace BrindleMark::NPC
