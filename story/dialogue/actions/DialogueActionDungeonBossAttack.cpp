/*
 * Reads a boss kind and an optional quest, then on execution withdraws the quest and hands the
 * fight decision to the dungeon manager.
 */
#include "story/dialogue/actions/DialogueActionDungeonBossAttack.h"

#include "core/quests/Quest.h"
#include "core/quests/QuestManager.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"

namespace BrindleMark::NPC::Dialogue {

void DialogueActionDungeonBossAttack::Read(const engine::ConfigNode& fields, const std::string& where) {
    const std::string text = fields.String("enemyType");
    // On an unknown kind enemyType keeps the value it had, BossSlime on a newly made action, and
    // the message names that value.
    if (const auto type = TryParseEnemyType(text))
        enemyType = *type;
    else
        engine::Log::Error(where + ": \"" + text + "\" is no enemy kind; " + std::string(ToString(enemyType)) +
                           " is used");
    // An empty name means no quest and is no error; only a name that fails to load is logged.
    if (const std::string quest = fields.String("questToFailWhenBossAttacked"); !quest.empty()) {
        questToFailWhenBossAttacked = Quest::Quest::Load(quest);
        if (!questToFailWhenBossAttacked) engine::Log::Error(where + ": no quest \"" + quest + "\" to fail");
    }
}

void DialogueActionDungeonBossAttack::Execute(const DialogueNode*) const {
    // Comes before the boss decision, so the quest is already gone when the dungeon reacts. A
    // missing quest book skips this step silently and the fight still goes ahead.
    if (questToFailWhenBossAttacked)
        if (Quest::QuestManager* book = Quest::QuestManager::Instance())
            book->RemoveQuest(questToFailWhenBossAttacked.get());
    if (Dungeon::DungeonManager* dungeon = Dungeon::DungeonManager::Instance())
        dungeon->BossAttackDecision(enemyType);
    else
        engine::Log::Error("DialogueActionDungeonBossAttack: there is no dungeon manager");
}

HOLLOWMERE_REGISTER_DIALOGUE_ACTION(DialogueActionDungeonBossAttack)

}  // namespace BrindleMark::NPC::Dialogue
