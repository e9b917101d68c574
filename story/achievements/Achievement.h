#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/scenes/SceneName.h"
#include "core/types/EnemyType.h"
#include "core/types/Season.h"
#include "core/types/SkillName.h"
#include "platform/engine/Object.h"

namespace engine {
class InvItemDefinition;
}
class TimeInfo;
struct Skill;
class BuildableItemManager;
namespace BrindleMark::Stats {
class CharacterStats;
}
namespace BrindleMark::NPC::Dialogue {
class Dialogue;
class PlayerConversant;
}  // namespace BrindleMark::NPC::Dialogue
namespace BrindleMark::NPC::Enemies {
struct EnemyInfo;
class Enemy;
}  // namespace BrindleMark::NPC::Enemies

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

// The item of the definition built.
class AchievementBuild : public Achievement {
public:
    void Stop() override;
    const engine::InvItemDefinition* itemDefinition = nullptr;

private:
    void Listen() override;
    void OnBuilt(const engine::InvItemDefinition& built);
    // The manager may go with its scene before the trigger stops.
    engine::Ref<BuildableItemManager> buildables;
};

// The conversation of the dialogue ended.
class AchievementDialogueEnded : public Achievement {
public:
    void Stop() override;
    // The dialogue's asset name.
    std::string dialogue;

private:
    void Listen() override;
    void OnEnded(const NPC::Dialogue::Dialogue* ended);
    engine::Ref<NPC::Dialogue::PlayerConversant> playerConversant;
};

// An eatable dish cooked: any, or the one of the definition.
class AchievementDishCooked : public Achievement {
public:
    void Stop() override;
    const engine::InvItemDefinition* itemDefinition = nullptr;
    bool any = false;

private:
    void Listen() override;
    void OnCooked(engine::InvItemDefinition* dish, int32_t amount);
    bool listening = false;
};

// An enemy of the kind killed.
class AchievementEnemyKilled : public Achievement {
public:
    void Stop() override;
    EnemyType enemyType = EnemyType::Slime;

private:
    void Listen() override;
    void OnKilled(const NPC::Enemies::EnemyInfo* info);
    uint64_t handle = 0;
};

// The scene loaded (the first time in a run, since the trigger then stops).
class AchievementFirstTimeOnScene : public Achievement {
public:
    void Stop() override;
    SceneName sceneName = SceneName::Scene1_Farm;

private:
    void Listen() override;
    void OnLoaded(const std::string& loaded);
    // Set while listening.
    std::string sceneNameString;
};

// Fishing started on the scene.
class AchievementFishingOnScene : public Achievement {
public:
    void Stop() override;
    SceneName sceneName = SceneName::Scene1_Farm;

private:
    void Listen() override;
    void OnFishing();
    std::string sceneNameString;
};

// Any fishing started.
class AchievementFishingStarted : public Achievement {
public:
    void Stop() override;

private:
    void Listen() override;
    void OnFishing();
    bool listening = false;
};

// A new fish record of at least the length.
class AchievementFishRecord : public Achievement {
public:
    void Stop() override;
    float minLength = 0.f;

private:
    void Listen() override;
    void OnRecord(engine::InvItemDefinition* fish, float length);
    bool listening = false;
};

// The player fell asleep from exhaustion or the late hour.
class AchievementForcedToSleep : public Achievement {
public:
    void Stop() override;

private:
    void Listen() override;
    void OnForced();
    bool listening = false;
};

// The scene left: heard at the start of its fade-out.
class AchievementGoAwayFromScene : public Achievement {
public:
    void Stop() override;
    SceneName sceneName = SceneName::Scene1_Farm;

private:
    void Listen() override;
    void OnLeaving();
    std::string sceneNameString;
};

// A new season that is the season.
class AchievementSeason : public Achievement {
public:
    void Stop() override;
    Season season = Season::Spring;

private:
    void Listen() override;
    void OnSeason(const ::TimeInfo& time);
    bool listening = false;
};

// The player's skill rising to exactly the level; a level held before the start never counts.
class AchievementSkill : public Achievement {
public:
    void Stop() override;
    SkillName skillName = SkillName::Agronomy;
    int32_t level = 0;

private:
    void Listen() override;
    void OnNewLevel(const ::Skill& skill);
    // The skill lives in the stats, which may go with the player before the trigger stops.
    engine::Ref<Stats::CharacterStats> stats;
};

}  // namespace BrindleMark::Achievements
