#pragma once

#include "dungeon/enemies/EnemyStateMachine.h"

namespace BrindleMark::NPC::Enemies {

// The slimes' machine: AttackStateSlime with IdleState, WanderState and DeathState.
class SlimeEnemyStateMachine : public EnemyStateMachine {
public:
    SlimeEnemyStateMachine(Enemy& enemy, std::shared_ptr<const EnemyInfo> enemyInfo, engine::Collider2D* collider,
                           engine::Rigidbody2D* rigidbody, engine::Animator* animator, StateType stateType);

protected:
    void SetBotStates() override;
};

}  // namespace BrindleMark::NPC::Enemies
