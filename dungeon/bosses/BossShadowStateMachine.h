#pragma once

#include "dungeon/enemies/EnemyStateMachineWithFightWaiting.h"

namespace BrindleMark::NPC::Enemies {

// The shadow boss's machine: it starts in Attack, which falls back to Idle until the fight is on;
// then it hunts the player until a lit torchlight scares it into Idle. No knock-back.
class BossShadowStateMachine : public EnemyStateMachineWithFightWaiting {
public:
    BossShadowStateMachine(Enemy& enemy, std::shared_ptr<const EnemyInfo> enemyInfo, engine::Collider2D* collider,
                           engine::Rigidbody2D* rigidbody, engine::Animator* animator);

protected:
    void SetBotStates() override;
};

}  // namespace BrindleMark::NPC::Enemies
