#pragma once

#include "core/types/EnemyType.h"
#include "story/dialogue/DialogueAction.h"

namespace BrindleMark::NPC::Dialogue {

// The boss stays peaceful: the dungeon records it and announces "BossPeaceful".
// Content: {"kind": "DialogueActionDungeonBossPeaceful", "enemyType": "BossSlime"}.
class DialogueActionDungeonBossPeaceful : public DialogueAction {
public:
    void Execute(const DialogueNode* node) const override;
    void Read(const engine::ConfigNode& fields, const std::string& where) override;

    EnemyType enemyType = EnemyType::BossSlime;
};

}  // namespace BrindleMark::NPC::Dialogue
