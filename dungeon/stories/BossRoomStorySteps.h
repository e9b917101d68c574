#pragma once

#include <vector>

#include "core/types/EnemyType.h"
#include "platform/engine/Math.h"
#include "story/stories/StorySteps.h"

namespace BrindleMark::NPC::Enemies {
class Enemy;
}

namespace BrindleMark::Story {

// Instant kinds that stage a meeting in a boss room before the fight.

// Ends the story, counted as finished, once the boss of the kind has been beaten.
class StoryStepHasKeyForBossInDungeon : public StoryStep {
public:
    // "enemyType": an enemy kind's name.
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;

    EnemyType enemyType = EnemyType::BossSlime;
};

// Hides or shows the enemies a meeting step handed it.
class StoryStepDisableEnemyWithName : public StoryStep {
public:
    void StartStep() override;
    void SetEnemiesToEnable(std::vector<engine::Ref<NPC::Enemies::Enemy>> enemies);

    std::vector<engine::Ref<NPC::Enemies::Enemy>> enemiesToEnable;
};

class StoryStepEnableEnemyWithName : public StoryStep {
public:
    void StartStep() override;
    void SetEnemiesToEnable(std::vector<engine::Ref<NPC::Enemies::Enemy>> enemies);

    std::vector<engine::Ref<NPC::Enemies::Enemy>> enemiesToEnable;
};

// Finds the boss in the room (making it from the room's boss prop when the room holds no enemy),
// keeps the room's doors shut, and places the story's markers around the boss for the walks
// that follow. No boss of the kind ends the story early.
class StoryStepMeetWithNPCBeforeBoss : public StoryStep {
public:
    // "enemyType"; "disableEnemies", "enableEnemies": paths of the enemy steps' objects;
    // "transformPosOfEnemy", "transformPosForPlayer", "transformPosForNPCstart",
    // "transformPosForNPCend": marker paths; "offsetToPlayerPositionFromEnemy",
    // "offsetToKoscheiPositionFromEnemyEnd", "offsetToKoscheiPositionFromEnemyStart": vectors.
    void Configure(const engine::ConfigNode& fields) override;
    void StartStep() override;

    EnemyType enemyType = EnemyType::BossSlime;
    engine::Ref<StoryStepDisableEnemyWithName> disableEnemies;
    engine::Ref<StoryStepEnableEnemyWithName> enableEnemies;
    engine::Ref<engine::GameObject> transformPosOfEnemy;
    engine::Ref<engine::GameObject> transformPosForPlayer;
    engine::Vector3 offsetToPlayerPositionFromEnemy;
    engine::Vector3 offsetToKoscheiPositionFromEnemyEnd;
    engine::Vector3 offsetToKoscheiPositionFromEnemyStart;
    engine::Ref<engine::GameObject> transformPosForNPCstart;
    engine::Ref<engine::GameObject> transformPosForNPCend;

private:
    std::vector<NPC::Enemies::Enemy*> FindEnemies() const;
};

}  // namespace BrindleMark::Story
