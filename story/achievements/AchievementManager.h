#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/utils/Singleton.h"
#include "platform/engine/Routine.h"
#include "story/achievements/Achievement.h"
#include "story/achievements/AchievementsStateController.h"

namespace BrindleMark::Achievements {

// Starts the triggers the back-end does not report unlocked and keeps the ids unlocked in this
// save. Without a back-end it warns once and unlocks nothing.
class AchievementManager : public Utils::Singleton<AchievementManager> {
public:
    // "achievements": names under "Data/Achievements/"; "achievementsState": "Steam" or none.
    void Configure(const engine::ConfigNode& fields) override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Unlock(const std::string& id);
    bool IsUnlocked(const std::string& id) const;
    void ClearStatus(const std::string& id);
    void ClearAllAchievementStatus();
    const std::vector<std::string>& GetAllAchieved() const { return achieved; }
    void SetAchieved(const std::vector<std::string>& ids) { achieved = ids; }

    bool Initialized() const { return initialized; }
    AbstractAchievementsStateController* State() const { return achievementsState.get(); }

    std::vector<std::unique_ptr<Achievement>> achievements;
    std::unique_ptr<AbstractAchievementsStateController> achievementsState;

private:
    engine::Routine StartUp();

    std::vector<std::string> achieved;
    bool initialized = false;
    bool achievementStateInitialized = false;
    bool started = false;
};

}  // namespace BrindleMark::Achievements
