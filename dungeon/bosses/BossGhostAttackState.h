#pragma once

#include <cstdint>
#include <string>

#include "dungeon/bosses/BossGhostStateMachine.h"
#include "dungeon/enemies/AttackStateBase.h"

namespace BrindleMark::NPC::Enemies {

// The ghost boss hunting: it floats up to the player and strikes, now and then summons minions
// instead, and once it has acted four times the next chance sends it wandering or tired.
class BossGhostAttackState : public AttackStateBase {
public:
    static constexpr int32_t TIMES_ATTACK_UNTIL_CHANGE_TO_WANDER_STATE = 4;
    // A scene holding this many enemies of the enemies manager gets no summons.
    static constexpr int32_t enemiesThatStopSummons = 3;

    BossGhostAttackState() : AttackStateBase(true) {}

    // Takes the fight flag, the minion points and the minions' pool of the machine as they are now.
    void Enter(EnemyStateMachine& machine) override;
    void FixedUpdate(float deltaTime, EnemyStateMachine& machine) override;

    // Stops listening, sighs and rests in Idle.
    void Tired(EnemyStateMachine& machine);
    // One minion at every minion point, in the list's order.
    void SpawnGhosts();

    int32_t ActionsSinceEntered() const { return currentTimesAttackUntilChangeToWanderState; }

private:
    bool attackAllowed = false;
    int32_t currentTimesAttackUntilChangeToWanderState = 0;
    BossGhostStateMachine::Points pointsToSpawnMinions;
    std::string minionPrefab;
};

}  // namespace BrindleMark::NPC::Enemies
