#pragma once

#include "core/types/EnemyType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace BrindleMark::NPC::Enemies {

class Enemy;

// Writes the boss's defeat entry into the dungeon's record once its health is gone, so the next
// level made leaves the boss out.
class BossOnDeathSaveDungeonKey : public engine::Component {
public:
    // "enemyType": the kind whose defeat is written.
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnDisable() override;

    void CheckDeath();

    EnemyType enemyType = EnemyType::BossSlime;
    engine::Ref<Enemy> enemy;

private:
    engine::Routine WatchEnemy();
    void Unsubscribe();

    engine::RoutineHandle watch_;
    engine::Ref<Enemy> subscribedTo_;
};

}  // namespace BrindleMark::NPC::Enemies
