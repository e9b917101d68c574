#pragma once

#include <string>

namespace BrindleMark::Achievements {

// The platform's achievement service.
class AbstractAchievementsStateController {
public:
    virtual ~AbstractAchievementsStateController() = default;
    virtual bool IsUnlocked(const std::string& id) = 0;
    virtual void Unlock(const std::string& id) = 0;
    virtual void ClearStatus(const std::string& id) = 0;
};

// The desktop store's service: reports nothing unlocked and keeps nothing, so every trigger
// starts at every launch.
class SteamAchievementStateController : public AbstractAchievementsStateController {
public:
    bool IsUnlocked(const std::string&) override { return false; }
    void Unlock(const std::string&) override {}
    void ClearStatus(const std::string&) override {}
};

}  // namespace BrindleMark::Achievements
