/*
 * Links an arena to the state of one quest and to the decision of one kind of boss. Start hides
 * the way out, subscribes to both events and then reads the quest once. Each quest update leads
 * back to CheckQuest, which opens the doors or shows the way out. A matching boss decision hides
 * the way out and starts the arena's fight, and OnDestroy drops both subscriptions.
 */
#include "dungeon/levels/DungeonArenaUnblockWhenQuestFinished.h"

#include "core/constants/Constants.h"
#include "core/events/EventHandler.h"
#include "core/quests/Quest.h"
#include "core/quests/QuestManager.h"
#include "dungeon/levels/DungeonArena.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace BrindleMark::Dungeon {

HOLLOWMERE_REGISTER_COMPONENT(DungeonArenaUnblockWhenQuestFinished)

void DungeonArenaUnblockWhenQuestFinished::Configure(const engine::ConfigNode& fields) {
    fields.Reference("dungeonArena", dungeonArena);
    fields.Reference("teleportGameobject", teleportGameobject);
    const std::string questName = fields.String("questToCheck");
    // An empty name and a failed load both end as null, which CheckQuest treats like a quest
    // without a status.
    questToCheck = questName.empty() ? nullptr : Quest::Quest::Load(questName);
    if (!questToCheck)
        engine::Log::Error("DungeonArenaUnblockWhenQuestFinished on " + gameObject().name() + ": no quest \"" +
                           questName + "\"; only the boss fight changes the room");
    const std::string kind = fields.String("enemyType", std::string(ToString(enemyType)));
    // An unknown kind is logged and the kind set before stays, BossSlime by default.
    if (const auto parsed = TryParseEnemyType(kind))
        enemyType = *parsed;
    else
        engine::Log::Error("DungeonArenaUnblockWhenQuestFinished on " + gameObject().name() + ": no enemy kind \"" +
                           kind + "\"");
}

void DungeonArenaUnblockWhenQuestFinished::Start() {
    ShowTeleport(false);
    if (!subscribed_) {
        // The manager is kept so that OnDestroy unsubscribes from the same one, whatever
        // Instance() returns by then.
        subscribedTo_ = Quest::QuestManager::Instance();
        if (subscribedTo_)
            subscribedTo_->QuestStatusUpdated.Subscribe(this,
                                                        &DungeonArenaUnblockWhenQuestFinished::OnQuestStatusUpdated);
        EventHandler::OnBossMadeDecision.Subscribe(
            this, &DungeonArenaUnblockWhenQuestFinished::EventHandler_OnBossMadeDecision);
        subscribed_ = true;
    }
    // The events report only later changes, so a quest already taken or finished before this point
    // has to be read here.
    CheckQuest();
}

void DungeonArenaUnblockWhenQuestFinished::OnDestroy() {
    if (!subscribed_) return;
    if (subscribedTo_)
        subscribedTo_->QuestStatusUpdated.Unsubscribe(this,
                                                      &DungeonArenaUnblockWhenQuestFinished::OnQuestStatusUpdated);
    EventHandler::OnBossMadeDecision.Unsubscribe(
        this, &DungeonArenaUnblockWhenQuestFinished::EventHandler_OnBossMadeDecision);
    subscribed_ = false;
}

void DungeonArenaUnblockWhenQuestFinished::ShowTeleport(bool shown) const {
    if (teleportGameobject) teleportGameobject->SetActive(shown);
}

void DungeonArenaUnblockWhenQuestFinished::CheckQuest() {
    const Quest::QuestManager* book = Quest::QuestManager::Instance();
    const Quest::QuestStatus* status = book && questToCheck ? book->GetQuestStatus(questToCheck.get()) : nullptr;
    // No status leaves the doors and the way out as they are, so after Start the way out stays
    // hidden.
    if (!status) return;
    if (status->isFinished) {
        if (dungeonArena) dungeonArena->Unblock();
        ShowTeleport(false);
    } else {
        ShowTeleport(true);
    }
}

// The status passed in is not used: an update of whichever quest makes the component read its own
// quest again.
void DungeonArenaUnblockWhenQuestFinished::OnQuestStatusUpdated(Quest::QuestStatus*) {
    CheckQuest();
}

void DungeonArenaUnblockWhenQuestFinished::EventHandler_OnBossMadeDecision(EnemyType type, const std::string& key) {
    // Other kinds of boss, and other decisions of this boss, do not concern the room.
    if (type != enemyType || key != Constants::BossAttack) return;
    ShowTeleport(false);
    if (dungeonArena) dungeonArena->BossAttackDecision();
}

}  // namespace BrindleMark::Dungeon
