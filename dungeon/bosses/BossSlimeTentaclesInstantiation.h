#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class PolygonCollider2D;
}

namespace BrindleMark::NPC::Enemies {

class BossSlimeAppearanceAndDeath;

// The slime boss's tentacles: a fixed pool made at start-up, raised from the room's floor while
// the fight runs, at the player's feet on one timer and at a random spot of the room on another,
// only while the player stands in the room's zone and the boss is not tired. The boss tires for
// a while after every active phase; only then do hits hurt it fully.
class BossSlimeTentaclesInstantiation : public engine::Component {
public:
    // Below this squared distance (about 1.41 units) a tentacle counts as near.
    static constexpr float kNearSquaredDistance = 2.0f;
    static constexpr int kRandomPointTries = 20;

    // Reference "intstantiationZoneCollider2D"; "tentaclePrefab" (a template), "tantaclesPoolAmount",
    // "timeToSpawnAtRandomPosition", "timeToSpawnAtPlayerPosition", "tentacleLifeTime",
    // "damageToPlayer", "waitUntilBossTiredTime", "waitBossTiredTime".
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    void OnDestroy() override;

    // Does nothing when every tentacle of the pool is out.
    void SpawnTentacle(const engine::Vector3& position);
    // The first pool object, in pool order, that is out neither by itself nor through a parent.
    engine::GameObject* GetFirstInactiveTentacle() const;
    bool NoTentacleNearPosition(const engine::Vector3& position) const;
    // Not found after kRandomPointTries draws in the zone's bounds that all miss the zone.
    std::pair<bool, engine::Vector3> GetRandomPointInArea() const;
    // Only pool objects are put back.
    void StopTentacle(engine::GameObject& tentacle);
    void PlayerOverlappedTentacle();

    void BossSlimeAppearanceAndDeath_Appeared();
    // Tentacles already out finish their own life; the tired flag keeps its last value.
    void BossSlimeAppearanceAndDeath_Disappeared();

    bool BossTired() const { return bossTired; }
    float TentacleLifeTime() const { return tentacleLifeTime; }
    const std::vector<engine::Ref<engine::GameObject>>& Tentacles() const { return tentacles; }

    engine::Ref<engine::PolygonCollider2D> intstantiationZoneCollider2D;
    std::string tentaclePrefab;
    int32_t tantaclesPoolAmount = 0;
    float timeToSpawnAtRandomPosition = 1;
    float timeToSpawnAtPlayerPosition = 1;
    float tentacleLifeTime = 1;
    int32_t damageToPlayer = 1;
    float waitUntilBossTiredTime = 1;
    float waitBossTiredTime = 1;

private:
    engine::Routine TiredCycle();
    engine::Routine SpawnAtPlayerPositionTimer();
    engine::Routine SpawnAtRandomPositionTimer();
    // Where the player stands, when a timer may raise a tentacle now.
    bool MaySpawnNearPlayer(engine::Vector3& pivot) const;
    bool ZoneContains(const engine::Vector3& point) const;
    void Unsubscribe();

    std::vector<engine::Ref<engine::GameObject>> tentacles;
    bool bossTired = false;
    engine::Ref<BossSlimeAppearanceAndDeath> appearance;
};

}  // namespace BrindleMark::NPC::Enemies
