#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "dungeon/enemies/Enemy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace BrindleMark::NPC::Enemies {

class BossSlimeEnemyStateMachine;
class BossSlimeTentaclesInstantiation;

// The slime boss: it fights where it lies. Before the fight is decided (and after a peaceful
// decision) hits take nothing from it; during the fight a hit takes 1, and the full damage only
// while its tentacles leave it tired.
class BossSlimeEnemy : public Enemy {
public:
    // Enemy's fields and "pointFromWhichDistanceToPlayerCheck": objects on the body.
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;

    std::unique_ptr<EnemyStateMachine> GetEnemyStateMachine() override;
    // Returns the damage passed on to the machine.
    int32_t GetHit(int32_t value, IHitter* hitter) override;
    // Lets the machine fight; for authored events, nothing in the game calls it.
    void StartAttack();

    // None until the machine is built.
    BossSlimeEnemyStateMachine* SlimeMachine() const;

    std::vector<engine::Ref<engine::GameObject>> pointFromWhichDistanceToPlayerCheck;
    engine::Ref<BossSlimeTentaclesInstantiation> tentaclesInstantiation;
};

}  // namespace BrindleMark::NPC::Enemies
