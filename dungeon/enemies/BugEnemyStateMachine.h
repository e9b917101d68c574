#pragma once

#include "dungeon/enemies/EnemyStateMachine.h"

namespace BrindleMark::NPC::Enemies {

// The bugs' machine: AttackStateBug with IdleState, WanderState and DeathState.
class BugEnemyStateMachine : public EnemyStateMachine {
public:
    BugEnemyStateMachine(Enemy& enemy, std::shared_ptr<const EnemyInfo> enemyInfo, engine::Collider2D* collider,
                         engine::Rigidbody2D* rigidbody, engine::Animator* animator, StateType stateType);

protected:
    void SetBotStates() override;
};

}  // namespace BrindleMark::NPC::Enemies
