#pragma once

#include <string>
#include <vector>

#include "dungeon/enemies/EnemyStateMachineWithFightWaiting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace BrindleMark::NPC::Enemies {

// The ghost boss's machine: it starts in Attack, which falls back to Idle until the fight is on;
// then it strikes or summons minions, and after four actions wanders or tires. No knock-back.
class BossGhostStateMachine : public EnemyStateMachineWithFightWaiting {
public:
    using Points = std::vector<engine::Ref<engine::GameObject>>;

    BossGhostStateMachine(Enemy& enemy, std::shared_ptr<const EnemyInfo> enemyInfo, engine::Collider2D* collider,
                          engine::Rigidbody2D* rigidbody, engine::Animator* animator);

    // The name of the minions' pool.
    const std::string& GetMinionPrefab() const { return minionPrefab; }
    const Points& GetPointsToSpawnMinions() const { return pointsToSpawnMinions; }

    std::string minionPrefab;
    Points pointsToSpawnMinions;

protected:
    void SetBotStates() override;
};

}  // namespace BrindleMark::NPC::Enemies
