/*
 * Completes a quest objective when the wanted level of a dungeon, or a deeper one, is reached.
 * OnObjectiveStart listens for the event and also asks DungeonManager for the deepest level so
 * far; either way currentCount becomes 1 and the change is signalled.
 */
#include "dungeon/quests/QuestDungeonLevelReachObjective.h"

#include <optional>
#include <string>

#include "core/events/EventHandler.h"
#include "core/quests/QuestKinds.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"

namespace BrindleMark::Quest {

HOLLOWMERE_REGISTER_QUEST_OBJECTIVE(QuestDungeonLevelReachObjective)

void QuestDungeonLevelReachObjective::ReadFields(const engine::ConfigNode& node) {
    const std::string name = node.String("dungeonSceneName");
    if (const std::optional<SceneName> scene = TryParseSceneName(name))
        dungeonSceneName = *scene;
    else
        engine::Log::Error("A quest dungeon objective names no scene: \"" + name + "\"");
    levelToReach = node.Int("levelToReach", 1);
}

void QuestDungeonLevelReachObjective::OnObjectiveStart() {
    if (listening_) return;
    EventHandler::OnDungeonLevelReached.Subscribe(this, &QuestDungeonLevelReachObjective::OnDungeonLevelReached);
    // Set before the check below, so that a close brought about by its signal still finds the
    // subscription and removes it.
    listening_ = true;
    needCount = 1;
    if (const Dungeon::DungeonManager* dungeon = Dungeon::DungeonManager::Instance()) {
        const int32_t deepest = dungeon->GetDeepestDungeonLevel(dungeonSceneName);
        // -1 is ruled out by itself, or it would meet a levelToReach of -1 or less.
        if (deepest != -1 && deepest >= levelToReach) {
            currentCount = 1;
            SignalStatusChanged();
        }
    }
}

void QuestDungeonLevelReachObjective::OnObjectiveClose() {
    if (!listening_) return;
    EventHandler::OnDungeonLevelReached.Unsubscribe(this, &QuestDungeonLevelReachObjective::OnDungeonLevelReached);
    listening_ = false;
}

void QuestDungeonLevelReachObjective::OnDungeonLevelReached(SceneName scene, int32_t level) {
    // With levelToReach 5, level 4 is ignored and level 7 counts.
    if (scene != dungeonSceneName || level < levelToReach) return;
    currentCount = 1;
    SignalStatusChanged();
}

}  // namespace BrindleMark::Quest
