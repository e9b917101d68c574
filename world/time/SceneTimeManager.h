#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/save/GameSave.h"
#include "core/save/PerSceneSaveableBase.h"
#include "core/save/SavePriorities.h"
#include "core/save/SaveableManager.h"
#include "core/types/TimeInfo.h"

// Remembers for every scene the moment the player last left it (or last saved in it), so that
// what stood still while the scene was not loaded can catch up on entry.
class SceneTimeManager : public SaveableManager<SceneTimeManager, PerSceneSaveableBase> {
public:
    static constexpr std::string_view SAVE_DATA_KEY = "SceneTimeManager";

    struct SaveData {
        static constexpr std::string_view TypeName = "SceneTimeManager+SaveData";
        std::string timeString;
        template <class V>
        void Visit(V& v) {
            v("timeString", timeString);
        }
    };

    // The active scene's last-visit moment; before any restore, the clock's moment.
    TimeInfo LastSavedTimeInfo() const;

    // (found, moment); without a readable record, (false, a clone of the clock's moment).
    std::pair<bool, TimeInfo> GetSceneLastVisitTime(const std::string& sceneName, std::string_view key) const;

    // Field differences without range checks; an earlier `later` gives negative answers.
    static int32_t GetTimeDifferenceInDays(const TimeInfo& later, const TimeInfo& earlier);
    // Seconds ignored; the largest int32 when the years differ by more than 2.
    static int32_t GetTimeDifferenceInMinutes(const TimeInfo& later, const TimeInfo& earlier);
    // (years, days), one year borrowed when the days are negative and the years positive.
    static std::pair<int32_t, int32_t> GetTimeDifferenceYearsAndDays(const TimeInfo& later, const TimeInfo& earlier);
    int32_t DaysChangedSinceLastVisit() const;
    int32_t GetTimeSinceLastVisitInMinutes() const;

    // ISaveable
    int SavePriority() const override { return SavePriorities::Save::DEFAULT; }
    int LoadPriority() const override { return SavePriorities::Load::SCENE_TIMES; }
    std::string ISaveableName() const override;
    void ISaveableStoreScene(const std::string& sceneName) override;
    void ISaveableRestoreScene(const std::string& sceneName) override;

private:
    void OnNoUniqueID() override;
    static TimeInfo ClockNow();

    std::optional<TimeInfo> lastSavedTimeInfo_;
};
