#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

namespace engine {
class PolygonCollider2D;
}

namespace BrindleMark::Water {

class WaterInfo;

// One slot of an area: when it was filled (game seconds) and its fish.
struct FishAndTime {
    float timeWhenSpawned = 0;
    engine::Ref<engine::GameObject> fish;
};

// A water area: it keeps its fish slots filled and lets the oldest fish leave now and then.
// Nothing of it is saved; its fish are spawned anew whenever the scene starts.
class Water : public engine::Component {
public:
    static constexpr int kPointAttempts = 30;

    // "waterInfo" (an asset under "Data/Waters/"), "spawnCollider" (default: the polygon on
    // this object).
    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;

    void Init();
    void SpawnAll();
    engine::GameObject* SpawnOne(int32_t slot);
    // A point inside the spawn outline; false after kPointAttempts misses (the point is the last drawn).
    bool PointInArea(engine::Vector3& point) const;
    void Dispose(int32_t slot);
    void Dispose();
    void FishGoesAway(FishAndTime& slot);
    void StopSpawning();

    const std::vector<FishAndTime>& FishArray() const { return fishArray; }
    // Living fish in the slots.
    int32_t FishCount() const;
    // The slot with a living fish spawned first (the lowest on a tie); -1 when none.
    int32_t EldestSlot() const;
    // One refill look at the next slot in turn.
    void LookAtNextSlot();

    std::shared_ptr<WaterInfo> waterInfo;
    engine::Ref<engine::PolygonCollider2D> spawnCollider;

private:
    engine::Routine LookForEmptyIndexAndSpawn();
    engine::Routine LookForEldestFishAndDispose();
    void EnsureSlots();

    std::vector<FishAndTime> fishArray;
    int32_t nextSlot_ = 0;
    engine::RoutineHandle refill_;
    engine::RoutineHandle leaving_;
};

}  // namespace BrindleMark::Water
