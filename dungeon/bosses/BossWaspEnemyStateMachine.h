#pragma once

#include <string>
#include <vector>

#include "dungeon/enemies/EnemyStateMachineWithFightWaiting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace BrindleMark::NPC::Enemies {

// The wasp boss's machine: it rests in Idle until the fight is on and the player near, then
// stings from where it hangs and now and then lays a clutch of eggs. No knock-back.
class BossWaspEnemyStateMachine : public EnemyStateMachineWithFightWaiting {
public:
    using Points = std::vector<engine::Ref<engine::GameObject>>;

    BossWaspEnemyStateMachine(Enemy& enemy, std::shared_ptr<const EnemyInfo> enemyInfo, engine::Collider2D* collider,
                              engine::Rigidbody2D* rigidbody, engine::Animator* animator);

    const Points& GetPointsFromWhichDistanceToPlayerCheck() const { return pointsFromWhichDistanceToPlayerCheck; }
    const Points& GetPointsToSpawnEggs() const { return pointsToSpawnEggs; }
    // The name of the egg's pool.
    const std::string& GetEggPrefab() const { return eggPrefab; }

    Points pointsFromWhichDistanceToPlayerCheck;
    Points pointsToSpawnEggs;
    std::string eggPrefab;

protected:
    void SetBotStates() override;
};

}  // namespace BrindleMark::NPC::Enemies
