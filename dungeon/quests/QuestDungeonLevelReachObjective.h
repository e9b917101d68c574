#pragma once

#include <cstdint>

#include "core/quests/QuestObjective.h"
#include "core/scenes/SceneName.h"

namespace BrindleMark::Quest {

// Met once the player reaches a level of a dungeon, also a level reached before the quest was
// given. Its need is always 1. Content fields: "dungeonSceneName", "levelToReach" (as the player
// counts levels: the first is 1).
class QuestDungeonLevelReachObjective : public QuestObjective {
public:
    void OnObjectiveStart() override;
    void OnObjectiveClose() override;
    int32_t GetCurrentCount() override { return currentCount; }
    void OnQuestFinished() override { OnObjectiveClose(); }

    SceneName dungeonSceneName = SceneName::Scene4_Dungeon;
    int32_t levelToReach = 1;

protected:
    void ReadFields(const engine::ConfigNode& node) override;

private:
    void OnDungeonLevelReached(SceneName scene, int32_t level);

    bool listening_ = false;
};

}  // namespace BrindleMark::Quest
