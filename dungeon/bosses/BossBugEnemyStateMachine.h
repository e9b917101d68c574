#pragma once

#include "dungeon/enemies/EnemyStateMachine.h"

namespace BrindleMark::NPC::Enemies {

// The bug boss's machine: it wanders like an ordinary enemy, fights without waiting for a
// decision and is pushed back by hits.
class BossBugEnemyStateMachine : public EnemyStateMachine {
public:
    BossBugEnemyStateMachine(Enemy& enemy, std::shared_ptr<const EnemyInfo> enemyInfo, engine::Collider2D* collider,
                             engine::Rigidbody2D* rigidbody, engine::Animator* animator);

protected:
    void SetBotStates() override;
};

}  // namespace BrindleMark::NPC::Enemies
