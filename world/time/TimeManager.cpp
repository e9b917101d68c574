/*
 * Moves the live moment forward one game second at a time, driven by scaled frame time, by the
 * sleep step or by the debug jumps. Awake sets the new-game date and Start announces it; a load
 * replaces the date and announces it again. The date is saved as a record of numbers and texts,
 * and a load touches the live moment only after the whole record has been read.
 */
#include "world/time/TimeManager.h"

#include <cmath>
#include <vector>

#include "core/events/EventHandler.h"
#include "core/save/SaveLoadManager.h"
#include "platform/engine/Concat.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SystemClock.h"
#include "platform/engine/Time.h"

namespace {

// A frame longer than this is taken as this long: the float accumulator could not count it.
constexpr float kMaxFrameSeconds = 3600.0f;

::TimeInfo NewGameMoment(int32_t year) {
    ::TimeInfo t;
    t.gameSeason = Season::Spring;
    t.gameYear = year;
    t.gameDay = 1;
    t.gameHour = 6;
    t.gameMinute = 0;
    t.gameSecond = 0;
    t.gameDayOfWeek = std::string(::TimeInfo::MONDAY);
    return t;
}

}  // namespace

int32_t TimeManager::ChooseStartYear(int32_t deviceYear) {
    return deviceYear >= 2020 && deviceYear <= 2049 ? deviceYear : kFallbackStartYear;
}

std::chrono::seconds TimeManager::GetGameTime() const {
    return std::chrono::hours(timeInfo_.gameHour) + std::chrono::minutes(timeInfo_.gameMinute) +
           std::chrono::seconds(timeInfo_.gameSecond);
}

int32_t TimeManager::TotalDayNumberSinceStart() const {
    // The day counts from 1, so the first day gives 1 without a correction. With start year 2023,
    // day 5 of season 1 in 2024 gives 30 + 120 + 5 = 155.
    return 30 * static_cast<int32_t>(timeInfo_.gameSeason) + 120 * (timeInfo_.gameYear - startYear_) +
           timeInfo_.gameDay;
}

std::string TimeManager::ISaveableName() const {
    return gameObject().name();
}

void TimeManager::Awake() {
    SaveableManager::Awake();
    if (!IsTheInstance()) return;
    startYear_ = ChooseStartYear(engine::SystemClock::Now().year);
    timeInfo_ = NewGameMoment(startYear_);
}

void TimeManager::OnNoUniqueID() {
    engine::Log::Error("TimeManager on " + gameObject().name() + " has no unique ID; its record cannot be saved apart");
}

void TimeManager::Subscribe(Subscriptions& to) {
    to.Add(EventHandler::BeforeSceneUnloadEvent, this, &TimeManager::EventHandler_BeforeSceneUnloadEvent);
    to.Add(EventHandler::AfterSceneLoadEvent, this, &TimeManager::EventHandler_AfterSceneLoadEvent);
}

void TimeManager::Start() {
    // No time has passed yet; the event hands the starting moment to listeners before the first
    // tick.
    if (IsTheInstance()) EventHandler::CallAdvanceGameMinuteEvent(timeInfo_);
}

void TimeManager::Update() {
    // The two holds are separate, so the end of a scene switch does not release a story hold.
    if (IsTheInstance() && !gameClockPaused_ && !gameClockPausedFromStoryScript_) GameTick();
}

void TimeManager::GameTick() {
    const float delta = engine::Time::deltaTime();
    // A NaN added to gameTick_ would stay there and fail each later comparison, so the clock would
    // stand still.
    if (!std::isfinite(delta) || delta <= 0) return;
    // Above 262,144 neighbouring floats are 0.03125 apart, so subtracting 0.012 would change
    // nothing and the loop would not end. The cap allows about 300,000 game seconds a frame.
    gameTick_ += delta > kMaxFrameSeconds ? kMaxFrameSeconds : delta;
    // The remainder carries over to the next frame: 0.1 seconds give 8 game seconds and leave
    // about 0.004.
    while (gameTick_ >= kSecondLength) {
        gameTick_ -= kSecondLength;
        timeInfo_.UpdateGameSecond();
    }
}

bool TimeManager::AdvanceSleepTimeStepTillNextMorning() {
    for (int32_t i = 0; i < kSleepStepSeconds; ++i) {
        timeInfo_.UpdateGameSecond();
        // Tested after each second, so the clock stops at 06:00:00 and the rest of the step is
        // dropped: from 05:55:00, after 300 of 600 seconds. A night begun at 22:00:00 ends in the
        // 48th call.
        if (timeInfo_.gameHour == 6 && timeInfo_.gameMinute == 0) {
            EventHandler::CallMorningStarted(timeInfo_);
            return false;
        }
    }
    return true;
}

void TimeManager::AdvanceSeconds(int32_t seconds) {
    // Single steps instead of one addition to the fields, so that no minute, hour or day change in
    // between is skipped; a week means 604,800 rounds within this call.
    for (int32_t i = 0; i < seconds; ++i) timeInfo_.UpdateGameSecond();
}

std::shared_ptr<GameObjectSave> TimeManager::ISaveableSave() {
    SceneSave scene;
    auto& ints = scene.Ints();
    ints.Set(std::string(GAME_YEAR), timeInfo_.gameYear);
    ints.Set(std::string(GAME_DAY), timeInfo_.gameDay);
    ints.Set(std::string(GAME_HOUR), timeInfo_.gameHour);
    ints.Set(std::string(GAME_MINUTE), timeInfo_.gameMinute);
    ints.Set(std::string(GAME_SECOND), timeInfo_.gameSecond);
    // Needed beside the date, because TotalDayNumberSinceStart counts from this year.
    ints.Set(std::string(GAME_START_YEAR), startYear_);
    auto& texts = scene.Strings();
    texts.Set(std::string(GAME_DAY_OF_WEEK), timeInfo_.gameDayOfWeek.value_or(""));
    texts.Set(std::string(GAME_SEASON), std::string(::ToString(timeInfo_.gameSeason)));
    ReplaceSceneRecord(std::string(PersistentSceneKey), std::move(scene));
    return gameObjectSave;
}

std::optional<::TimeInfo> TimeManager::ReadRecord(const SceneSave& scene, int32_t& startYear) const {
    struct Number {
        std::string_view key;
        int32_t min, max;
        int32_t* target;
    };
    ::TimeInfo t;
    int32_t year = 0;
    const Number numbers[] = {
        {GAME_YEAR, 1, 9999, &t.gameYear},   {GAME_DAY, 1, 30, &t.gameDay},       {GAME_HOUR, 0, 23, &t.gameHour},
        {GAME_MINUTE, 0, 59, &t.gameMinute}, {GAME_SECOND, 0, 59, &t.gameSecond}, {GAME_START_YEAR, 1, 9999, &year},
    };
    std::vector<std::string> problems;
    // The entries are all checked before giving up, so one log line lists the problems together;
    // an hour of 24 reads "H" is 24, not 0..23. The targets are locals, so a damaged record leaves
    // the live clock alone.
    for (const Number& n : numbers) {
        const int32_t* value = scene.intDictionary->Find(std::string(n.key));
        if (!value)
            problems.push_back(engine::Concat("no \"", n.key, "\""));
        else if (*value < n.min || *value > n.max)
            problems.push_back(engine::Concat("\"", n.key, "\" is ", *value, ", not ", n.min, "..", n.max));
        else
            *n.target = *value;
    }
    const std::string* dayOfWeek = scene.stringDictionary->Find(std::string(GAME_DAY_OF_WEEK));
    const std::string* season = scene.stringDictionary->Find(std::string(GAME_SEASON));
    if (!dayOfWeek) problems.push_back("no \"" + std::string(GAME_DAY_OF_WEEK) + "\"");
    if (!season) problems.push_back("no \"" + std::string(GAME_SEASON) + "\"");
    if (!problems.empty()) {
        std::string list;
        for (const std::string& p : problems) list += (list.empty() ? "" : "; ") + p;
        engine::Log::Error("Loading " + ISaveableName() + ": the clock record is damaged (" + list +
                           "); the clock keeps its date");
        return std::nullopt;
    }
    // The day text is taken unchecked; GameClock derives the name from the date when it does not
    // know the text.
    t.gameDayOfWeek = *dayOfWeek;
    const auto parsed = SeasonFromName(*season);
    // Season values 0 to 3 fill the 120-day year; a parsed value beyond them is treated like an
    // unknown name.
    if (parsed && static_cast<int32_t>(*parsed) < 4) {
        t.gameSeason = *parsed;
    } else {
        engine::Log::Warning("Loading " + ISaveableName() + ": \"" + *season +
                             "\" is no season; the date is in Spring");
        t.gameSeason = Season::Spring;
    }
    startYear = year;
    return t;
}

void TimeManager::ISaveableLoad(const GameSave& gameSave) {
    const auto* found = gameSave.gameObjectData.Find(iSaveableUniqueID);
    if (!found) return;
    if (!*found) {
        engine::Log::Error("Loading " + ISaveableName() + ": its record is empty; the clock keeps its date");
        return;
    }
    gameObjectSave = *found;
    const SceneSave* scene = gameObjectSave->sceneData.Find(std::string(PersistentSceneKey));
    if (!scene || !scene->intDictionary || !scene->stringDictionary) {
        engine::Log::Error("Loading " + ISaveableName() + ": the record has no " +
                           (scene ? "number or text map" : "\"PersistentScene\" entry") + "; the clock keeps its date");
        return;
    }
    int32_t loadedStartYear = startYear_;
    auto moment = ReadRecord(*scene, loadedStartYear);
    if (!moment) return;
    timeInfo_ = std::move(*moment);
    startYear_ = loadedStartYear;
    gameTick_ = 0;
    // Raised last, so a handler sees the loaded date with its own start year, and no fraction of a
    // second from before the load remains.
    EventHandler::CallAdvanceGameMinuteEvent(timeInfo_);
}

HOLLOWMERE_REGISTER_COMPONENT(TimeManager)
