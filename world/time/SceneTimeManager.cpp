/*
 * Stores the clock's moment as text in a scene's record, reads it back when the scene is restored
 * and measures the game time in between. Until ISaveableRestoreScene has run, the two
 * since-last-visit queries compare the clock's moment with itself and answer 0. The static
 * difference methods work on two given moments and touch no state.
 */
#include "world/time/SceneTimeManager.h"

#include <limits>

#include "core/save/SaveLoadManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/inventory/InvSerializationRecord.h"
#include "world/time/TimeManager.h"

namespace {

// Out-of-range moments from a damaged save must not overflow.
int32_t Saturate(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

struct Deltas {
    int64_t year, season, day, hour, minute;
};

Deltas Difference(const TimeInfo& later, const TimeInfo& earlier) {
    // Widened before subtracting, since the difference of two int32 values may not fit in an
    // int32.
    return {int64_t{later.gameYear} - earlier.gameYear,
            int64_t{static_cast<int32_t>(later.gameSeason)} - static_cast<int32_t>(earlier.gameSeason),
            int64_t{later.gameDay} - earlier.gameDay, int64_t{later.gameHour} - earlier.gameHour,
            int64_t{later.gameMinute} - earlier.gameMinute};
}

}  // namespace

std::string SceneTimeManager::ISaveableName() const {
    return gameObject().name();
}

TimeInfo SceneTimeManager::ClockNow() {
    const TimeManager* clock = TimeManager::Instance();
    return clock ? clock->TimeInfo().Clone() : TimeInfo();
}

TimeInfo SceneTimeManager::LastSavedTimeInfo() const {
    return lastSavedTimeInfo_ ? *lastSavedTimeInfo_ : ClockNow();
}

void SceneTimeManager::OnNoUniqueID() {
    engine::Log::Error("SceneTimeManager on " + gameObject().name() +
                       " has no unique ID; its record cannot be saved apart");
}

void SceneTimeManager::ISaveableStoreScene(const std::string& sceneName) {
    const TimeManager* clock = TimeManager::Instance();
    if (!clock) {
        engine::Log::Warning("SceneTimeManager: no clock, so the time of leaving " + sceneName + " is not stored");
        return;
    }
    WriteSceneRecord(sceneName, SAVE_DATA_KEY, SaveData{clock->TimeInfo().ToString()});
}

std::pair<bool, TimeInfo> SceneTimeManager::GetSceneLastVisitTime(const std::string& sceneName,
                                                                  std::string_view key) const {
    SaveData data;
    if (!ReadSceneRecord(sceneName, key, data, [&](const std::string& error) {
            return "SceneTimeManager: the last visit of " + sceneName + " is not readable (" + error +
                   "); the scene does not catch up";
        }))
        return {false, ClockNow()};
    // Under SAVE_DATA_KEY this is the text ISaveableStoreScene made with ToString, so both formats
    // must stay in step.
    auto moment = TimeInfo::TryParse(data.timeString);
    if (!moment) {
        engine::Log::Error("SceneTimeManager: the last visit of " + sceneName + " holds \"" + data.timeString +
                           "\", which is no game time; the scene does not catch up");
        return {false, ClockNow()};
    }
    return {true, std::move(*moment)};
}

void SceneTimeManager::ISaveableRestoreScene(const std::string& sceneName) {
    // The found flag is dropped: a scene without a readable record counts as left just now, so
    // nothing has to catch up.
    lastSavedTimeInfo_ = GetSceneLastVisitTime(sceneName, SAVE_DATA_KEY).second;
}

int32_t SceneTimeManager::GetTimeDifferenceInDays(const TimeInfo& later, const TimeInfo& earlier) {
    const Deltas d = Difference(later, earlier);
    // With 30 days a season and 120 a year, the last day of season 3 and the first day of the next
    // year are 1 - 30 - 90 + 120 = 1 day apart. Hours do not count.
    return Saturate(d.day + 30 * d.season + 120 * d.year);
}

int32_t SceneTimeManager::GetTimeDifferenceInMinutes(const TimeInfo& later, const TimeInfo& earlier) {
    const Deltas d = Difference(later, earlier);
    // Read this value as a long time, not as a count: the last day of year 1 and the first day of
    // year 4, 241 days apart, already give it.
    if (d.year > 2) return std::numeric_limits<int32_t>::max();
    // Day 1 at 23:50 to day 2 at 00:10 is 1,440 - 1,380 - 40 = 20 minutes.
    return Saturate(1'440 * d.day + 43'200 * d.season + 172'800 * d.year + 60 * d.hour + d.minute);
}

std::pair<int32_t, int32_t> SceneTimeManager::GetTimeDifferenceYearsAndDays(const TimeInfo& later,
                                                                            const TimeInfo& earlier) {
    const Deltas d = Difference(later, earlier);
    int64_t days = d.day + 30 * d.season;
    int64_t years = d.year;
    // From the last day of one year to the first of the next, days is -119 and years 1, which
    // becomes 0 years and 1 day. One borrow is enough, as in-range dates go no lower than -119.
    if (days < 0 && years > 0) {
        --years;
        days += 120;
    }
    return {Saturate(years), Saturate(days)};
}

int32_t SceneTimeManager::DaysChangedSinceLastVisit() const {
    return GetTimeDifferenceInDays(ClockNow(), LastSavedTimeInfo());
}

int32_t SceneTimeManager::GetTimeSinceLastVisitInMinutes() const {
    return GetTimeDifferenceInMinutes(ClockNow(), LastSavedTimeInfo());
}

HOLLOWMERE_REGISTER_COMPONENT(SceneTimeManager)
