#pragma once

#include "dungeon/enemies/EnemyStateMachine.h"

namespace BrindleMark::NPC::Enemies {

// The skeletons' machine: AttackStateSkeleton with IdleStateSkeleton, WanderStateSkeleton and DeathStateSkeleton.
class SkeletonEnemyStateMachine : public EnemyStateMachine {
public:
    SkeletonEnemyStateMachine(Enemy& enemy, std::shared_ptr<const EnemyInfo> enemyInfo, engine::Collider2D* collider,
                              engine::Rigidbody2D* rigidbody, engine::Animator* animator, StateType stateType);

protected:
    void SetBotStates() override;
};

}  // namespace BrindleMark::NPC::Enemies
