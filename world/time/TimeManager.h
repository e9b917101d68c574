#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/save/GameSave.h"
#include "core/save/SavePriorities.h"
#include "core/save/SaveableManager.h"
#include "core/types/TimeInfo.h"

// The game clock: owns the live moment, turns scaled frame time into game seconds (all time
// events start in its tick), stands still during a scene switch, a story hold or at time scale
// 0, fast-forwards the night while the player sleeps, and saves the date.
class TimeManager : public SaveableManager<TimeManager> {
public:
    static constexpr std::string_view GAME_YEAR = "Y";
    static constexpr std::string_view GAME_DAY = "D";
    static constexpr std::string_view GAME_HOUR = "H";
    static constexpr std::string_view GAME_MINUTE = "M";
    static constexpr std::string_view GAME_SECOND = "S";
    static constexpr std::string_view GAME_START_YEAR = "SY";
    static constexpr std::string_view GAME_DAY_OF_WEEK = "DoW";
    static constexpr std::string_view GAME_SEASON = "Se";
    static constexpr std::string_view PersistentSceneKey = "PersistentScene";
    // Real seconds of scaled frame time per game second.
    static constexpr float kSecondLength = 0.012f;
    static constexpr int32_t kSleepStepSeconds = 600;
    static constexpr int32_t kFallbackStartYear = 2023;

    // The device's year when it lies in 2020..2049, else 2023.
    static int32_t ChooseStartYear(int32_t deviceYear);

    // The live record (not a copy). It stays the same object for the clock's life; a load
    // overwrites its value.
    ::TimeInfo& TimeInfo() { return timeInfo_; }
    const ::TimeInfo& TimeInfo() const { return timeInfo_; }
    int32_t Day() const { return timeInfo_.gameDay; }
    int32_t Year() const { return timeInfo_.gameYear; }
    int32_t Hour() const { return timeInfo_.gameHour; }
    ::Season Season() const { return timeInfo_.gameSeason; }
    ::Season GetSeason() const { return timeInfo_.gameSeason; }
    // Time of day of the live moment.
    std::chrono::seconds GetGameTime() const;
    // 1 on the first day of the game, 121 on the first day of its second year.
    int32_t TotalDayNumberSinceStart() const;
    int32_t startYear() const { return startYear_; }

    bool gameClockPaused() const { return gameClockPaused_; }
    bool gameClockPausedFromStoryScript() const { return gameClockPausedFromStoryScript_; }
    float gameTick() const { return gameTick_; }

    void StopTimeFromStoryScript() { gameClockPausedFromStoryScript_ = true; }
    void StartTimeFromStoryScript() { gameClockPausedFromStoryScript_ = false; }

    // One frame's share of the night: false once 06:00 was reached (MorningStarted raised),
    // true when the caller must call again.
    bool AdvanceSleepTimeStepTillNextMorning();

    // Debug controls: advance whole spans at once, with every event, whatever holds the clock.
    void AdvanceGameHour() { AdvanceSeconds(3'600); }
    void TestAdvanceGameDay() { AdvanceSeconds(86'400); }
    void TestAdvanceGameWeek() { AdvanceSeconds(604'800); }
    void TestAdvanceTenMinutes() { AdvanceSeconds(600); }

    // ISaveable
    int SavePriority() const override { return SavePriorities::Save::DEFAULT; }
    int LoadPriority() const override { return SavePriorities::Load::CLOCK; }
    std::string ISaveableName() const override;
    std::shared_ptr<GameObjectSave> ISaveableSave() override;
    void ISaveableLoad(const GameSave& gameSave) override;
    void ISaveableStoreScene(const std::string&) override {}
    void ISaveableRestoreScene(const std::string&) override {}

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnNoUniqueID() override;
    void Subscribe(Subscriptions& to) override;
    void GameTick();
    void AdvanceSeconds(int32_t seconds);
    // The moment stored in a clock record, or none (logged) when the record is damaged.
    std::optional<::TimeInfo> ReadRecord(const SceneSave& scene, int32_t& startYear) const;
    void EventHandler_BeforeSceneUnloadEvent() { gameClockPaused_ = true; }
    void EventHandler_AfterSceneLoadEvent(const std::string&) { gameClockPaused_ = false; }

    bool gameClockPaused_ = false;
    bool gameClockPausedFromStoryScript_ = false;
    float gameTick_ = 0;
    ::TimeInfo timeInfo_;
    int32_t startYear_ = kFallbackStartYear;
};
