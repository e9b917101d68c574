#pragma once

#include <optional>
#include <string>

#include "core/events/Subscriptions.h"
#include "dungeon/levels/DungeonSpawnInfo.h"
#include "platform/dungeongen/DungeonLayoutGenerator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/render/Tilemap.h"

namespace BrindleMark::Dungeon {

// Puts resource objects on the cells of a new level's merged resources layer, drawing from the
// level's seed, so that one seed gives the same resources.
class SpawnResourcesTilemap : public engine::Component {
public:
    // "itemsTransform", "dungeon", "resourcesTilemap": object paths; "spawnInfo": a resource path.
    void Configure(const engine::ConfigNode& fields) override;
    void OnDestroy() override;

    // Subscribes to OnDungeonGenerationFinished once.
    void Init();
    // Nothing when not Active (the global generator is then left as it was); otherwise seeds the
    // engine's global generator with the level seed, spawns, and reseeds it from the clock.
    void SpawnResources();

    bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }

    engine::Ref<engine::GameObject> itemsTransform;
    engine::Ref<engine::DungeonLayoutGenerator> dungeon;
    engine::Ref<engine::Tilemap> resourcesTilemap;
    std::optional<DungeonSpawnInfo> spawnInfo;
    // How many objects the last spawn made.
    int LastSpawnCount() const { return lastSpawnCount_; }

private:
    bool initialised = false;
    bool active_ = false;
    int lastSpawnCount_ = 0;
    Subscriptions subscriptions_;
};

}  // namespace BrindleMark::Dungeon
