#pragma once

#include <cstdint>
#include <memory>

#include "core/types/EnemyInfo.h"
#include "dungeon/enemies/IHittable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace BrindleMark::NPC::Enemies {

// An egg of the wasp boss: a wasp hatches from it after timeToSpawnEnemy unless the player
// breaks it first; it goes back to its pool after timeToReturnToPool, or at once when broken.
// Pooled: each enabling starts a fresh egg.
class BossWaspEgg : public engine::Component, public Dungeon::IHittable {
public:
    // "enemyInfo" (an asset under "Data/Enemies/"), "maxHealth", "timeToReturnToPool",
    // "timeToSpawnEnemy" (seconds).
    void Configure(const engine::ConfigNode& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    // The damage taken. Breaking it reports the kill once, with no enemy object.
    int32_t GetHit(int32_t damage, IHitter* hitter) override;
    bool IsDead() const override { return health <= 0; }
    engine::GameObject& GetGameObject() override { return gameObject(); }

    int32_t Health() const { return health; }
    bool Hatched() const { return hatched_; }

    std::shared_ptr<const EnemyInfo> enemyInfo;
    int32_t maxHealth = 1;
    float timeToReturnToPool = 10;
    float timeToSpawnEnemy = 3;

private:
    engine::Routine ReturnToPool();
    engine::Routine SpawnObject();
    void Release();

    engine::RoutineHandle returnToPoolCr;
    engine::RoutineHandle spawnObjectCr;
    // Made on the first enabling and reused.
    std::unique_ptr<engine::WaitForSeconds> wfsReturnToPool;
    std::unique_ptr<engine::WaitForSeconds> wfsSpawnEnemy;
    int32_t health = 0;
    bool dead = false;
    bool hatched_ = false;
};

}  // namespace BrindleMark::NPC::Enemies
