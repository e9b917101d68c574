#pragma once

#include <memory>
#include <string>

#include "core/types/EnemyType.h"
#include "story/dialogue/DialogueAction.h"

namespace BrindleMark::Quest {
class Quest;
}

namespace BrindleMark::NPC::Dialogue {

// The player chose to fight: the quest only peace could complete is taken away first, when one
// is named, then the dungeon announces "BossAttack" and the boss starts its fight.
// Content: {"kind": "DialogueActionDungeonBossAttack", "enemyType": "BossSlime",
//           "questToFailWhenBossAttacked": quest (under "Quests/"), optional}.
class DialogueActionDungeonBossAttack : public DialogueAction {
public:
    void Execute(const DialogueNode* node) const override;
    void Read(const engine::ConfigNode& fields, const std::string& where) override;

    EnemyType enemyType = EnemyType::BossSlime;
    std::shared_ptr<Quest::Quest> questToFailWhenBossAttacked;
};

}  // namespace BrindleMark::NPC::Dialogue
