#pragma once

#include "dungeon/enemies/EnemyStateMachine.h"

namespace BrindleMark::NPC::Enemies {

// The rams' machine: AttackStateRam with IdleStateRam, WanderStateRam and DeathState.
class RamEnemyStateMachine : public EnemyStateMachine {
public:
    RamEnemyStateMachine(Enemy& enemy, std::shared_ptr<const EnemyInfo> enemyInfo, engine::Collider2D* collider,
                         engine::Rigidbody2D* rigidbody, engine::Animator* animator, StateType stateType);

protected:
    void SetBotStates() override;
};

}  // namespace BrindleMark::NPC::Enemies
