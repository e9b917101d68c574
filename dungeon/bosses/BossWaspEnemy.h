#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/bosses/IEnemyWithDelay.h"
#include "dungeon/enemies/Enemy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace BrindleMark::NPC::Enemies {

class BossWaspEnemyStateMachine;

// The wasp boss: it never leaves its spot. Hits take nothing before the fight is on, 1 while it
// is busy and the full damage only while it rests in Idle.
class BossWaspEnemy : public Enemy, public IEnemyWithDelay {
public:
    // Enemy's fields; "pointFromWhichDistanceToPlayerCheck", "pointsToSpawnEggs": objects on the
    // body; "eggPrefab": the name of the eggs' pool.
    void Configure(const engine::ConfigNode& fields) override;
    // Pinned in place: kinematic at once, static from the next frame.
    void Start() override;
    void OnDestroy() override;

    std::unique_ptr<EnemyStateMachine> GetEnemyStateMachine() override;
    // Returns the damage passed on to the machine.
    int32_t GetHit(int32_t value, IHitter* hitter) override;
    void StartAttack() override;

    // None until the machine is built.
    BossWaspEnemyStateMachine* WaspMachine() const;

    std::vector<engine::Ref<engine::GameObject>> pointFromWhichDistanceToPlayerCheck;
    std::vector<engine::Ref<engine::GameObject>> pointsToSpawnEggs;
    std::string eggPrefab;

private:
    engine::Routine PinBody();

    engine::RoutineHandle pinBody_;
};

}  // namespace BrindleMark::NPC::Enemies
