#pragma once

#include <string>

#include "dungeon/bosses/BossWaspEnemyStateMachine.h"
#include "dungeon/enemies/AttackStateBase.h"

namespace BrindleMark::NPC::Enemies {

// The wasp boss fighting from where it hangs: it stings the player within reach of its nearest
// check point, and once more than layEggsAfter seconds passed in the state its next strike
// lays a clutch of eggs instead, after which it rests.
class BossWaspAttackState : public AttackStateBase {
public:
    static constexpr float layEggsAfter = 15.0f;
    // A scene holding more enemies than this gets no clutch.
    static constexpr int32_t maxEnemiesForClutch = 6;

    BossWaspAttackState() : AttackStateBase(true) {}

    // Takes the fight flag, the points and the egg's pool of the machine as they are now.
    void Enter(EnemyStateMachine& machine) override;
    void FixedUpdate(float deltaTime, EnemyStateMachine& machine) override;

    // In the plane, from the nearest check point to the player's pivot; the largest float without
    // check points or without a player.
    float GetDistanceFromPlayer() const;
    // One egg at every egg point, in the list's order.
    void SpawnEggs();

private:
    bool attackAllowed = false;
    BossWaspEnemyStateMachine::Points pointsFromWhichDistanceToPlayerCheck;
    BossWaspEnemyStateMachine::Points pointsToSpawnEggs;
    std::string eggPrefab;
    float layEggsTimerCurrent = 0;
    bool afterLayingEggsGoToIdle = false;
};

}  // namespace BrindleMark::NPC::Enemies
