#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/scenes/SceneName.h"

namespace engine {
class InvItemDefinition;
}
class TimeInfo;

namespace BrindleMark::Achievements {

class AchievementManager;

// A one-time unlock: listens to one game event and unlocks itself when the event matches.
class Achievement {
public:
    virtual ~Achievement() = default;

    const std::string& ID() const { return id; }
    // Remembers the manager and starts listening.
    virtual void Init(AchievementManager* manager);
    // Removes exactly the subscription Init made.
    virtual void Stop() = 0;
    // Unlocks unless the back-end already reports it, then stops listening.
    virtual void UnlockIfLocked();

    // A fresh achievement from "Data/Achievements/<name>"; null, after a logged error, when the
    // file is missing or names no known kind.
    static std::unique_ptr<Achievement> Load(const std::string& name);

    std::string id;
    AchievementManager* manager = nullptr;

protected:
    virtual void Listen() = 0;
};

// Any first harvest.
class AchievementFirstHarvest : public Achievement {
public:
    void Stop() override;

private:
    void Listen() override;
    void OnHarvest(engine::InvItemDefinition* crop, int32_t amount);
    bool listening = false;
};

// Any fish of the list caught.
class AchievementFishCaught : public Achievement {
public:
    void Stop() override;
    std::vector<const engine::InvItemDefinition*> fishesToCatch;

private:
    void Listen() override;
    void OnFish(engine::InvItemDefinition* fish);
    bool listening = false;
};

// The dungeon of the scene reached at exactly the level.
class AchievementReachedDungeonLevel : public Achievement {
public:
    void Stop() override;
    SceneName sceneName = SceneName::Scene4_Dungeon;
    int32_t level = 0;

private:
    void Listen() override;
    void OnLevel(SceneName scene, int32_t reached);
    bool listening = false;
};

// The first new year.
class AchievementYear : public Achievement {
public:
    void Stop() override;

private:
    void Listen() override;
    void OnYear(const ::TimeInfo& time);
    bool listening = false;
};

}  // namespace BrindleMark::Achievements
