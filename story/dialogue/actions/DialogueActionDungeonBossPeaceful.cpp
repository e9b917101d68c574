/*
 * Reads a boss kind from content and, when the action runs, passes it to the dungeon manager as
 * peaceful.
 */
#include "story/dialogue/actions/DialogueActionDungeonBossPeaceful.h"

#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/Log.h"

namespace BrindleMark::NPC::Dialogue {

void DialogueActionDungeonBossPeaceful::Read(const engine::ConfigNode& fields, const std::string& where) {
    const std::string text = fields.String("enemyType");
    // The parse gives an empty result for an unknown kind; enemyType is then left alone, so a
    // newly made action works with BossSlime.
    if (const auto type = TryParseEnemyType(text))
        enemyType = *type;
    else
        engine::Log::Error(where + ": \"" + text + "\" is no enemy kind; " + std::string(ToString(enemyType)) +
                           " is used");
}

void DialogueActionDungeonBossPeaceful::Execute(const DialogueNode*) const {
    // Without a dungeon manager the choice is logged and not recorded.
    if (Dungeon::DungeonManager* dungeon = Dungeon::DungeonManager::Instance())
        dungeon->AddBossPeaceful(enemyType);
    else
        engine::Log::Error("DialogueActionDungeonBossPeaceful: there is no dungeon manager");
}

HOLLOWMERE_REGISTER_DIALOGUE_ACTION(DialogueActionDungeonBossPeaceful)

}  // namespace BrindleMark::NPC::Dialogue
