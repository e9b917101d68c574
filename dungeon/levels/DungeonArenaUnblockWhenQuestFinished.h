#pragma once

#include <memory>
#include <string>

#include "core/types/EnemyType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace BrindleMark::Quest {
class Quest;
class QuestManager;
class QuestStatus;
}  // namespace BrindleMark::Quest

namespace BrindleMark::Dungeon {

class DungeonArena;

// Ties an arena to a quest and the room's boss: the finished quest opens the doors, the way out
// shows while the quest is open, and the fight with the boss shuts the doors.
class DungeonArenaUnblockWhenQuestFinished : public engine::Component {
public:
    // "dungeonArena", "teleportGameobject": object paths; "questToCheck": a name under "Quests/";
    // "enemyType": the boss kind's name.
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnDestroy() override;

    // A quest the player does not hold changes nothing.
    void CheckQuest();
    void OnQuestStatusUpdated(Quest::QuestStatus* status);
    void EventHandler_OnBossMadeDecision(EnemyType type, const std::string& key);

    engine::Ref<DungeonArena> dungeonArena;
    engine::Ref<engine::GameObject> teleportGameobject;
    std::shared_ptr<Quest::Quest> questToCheck;
    EnemyType enemyType = EnemyType::BossSlime;

private:
    void ShowTeleport(bool shown) const;

    engine::Ref<Quest::QuestManager> subscribedTo_;
    bool subscribed_ = false;
};

}  // namespace BrindleMark::Dungeon
