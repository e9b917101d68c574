/*
 * Scatters resource prefabs over the tiles of the merged resources layer when a level is finished.
 * Init subscribes SpawnResources to the event that MergeDungeonTilemaps sends after its merge, so
 * the layer already holds the new level's tiles. The draws come from the engine's global
 * generator, which is seeded before the loop and given a new state after it.
 */
#include "dungeon/levels/SpawnResourcesTilemap.h"

#include <cstdint>

#include "core/events/EventHandler.h"
#include "dungeon/levels/DungeonManager.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/RunSeed.h"
#include "platform/engine/SystemClock.h"

namespace BrindleMark::Dungeon {

HOLLOWMERE_REGISTER_COMPONENT(SpawnResourcesTilemap)

void SpawnResourcesTilemap::Configure(const engine::ConfigNode& fields) {
    fields.Reference("itemsTransform", itemsTransform);
    fields.Reference("dungeon", dungeon);
    fields.Reference("resourcesTilemap", resourcesTilemap);
    const std::string path = fields.String("spawnInfo");
    if (!path.empty()) spawnInfo = DungeonSpawnInfo::Load(path);
}

void SpawnResourcesTilemap::OnDestroy() {
    subscriptions_.Clear();
    initialised = false;
}

void SpawnResourcesTilemap::Init() {
    if (initialised) return;
    subscriptions_.Add(EventHandler::OnDungeonGenerationFinished, this, &SpawnResourcesTilemap::SpawnResources);
    initialised = true;
}

void SpawnResourcesTilemap::SpawnResources() {
    // Reset ahead of the checks, so LastSpawnCount is 0 after a skipped spawn too.
    lastSpawnCount_ = 0;
    if (!active_) return;
    if (!dungeon || !resourcesTilemap || !spawnInfo) {
        engine::Log::Error("SpawnResourcesTilemap on " + gameObject().name() +
                           ": no generator, resources layer or table; the level gets no resources");
        return;
    }
    engine::Random::InitState(static_cast<uint32_t>(dungeon->seed));
    const DungeonManager* manager = DungeonManager::Instance();
    // The level index starts at 0 and the table is set up from 1: index 2 asks for level 3, and a
    // missing manager for level 1.
    spawnInfo->Init((manager ? manager->DungeonLevel() : 0) + 1);
    engine::Tilemap& layer = *resourcesTilemap;
    const int z = static_cast<int>(layer.transform().position().y);
    const engine::BoundsInt bounds = layer.cellBounds();
    // The draws follow the order of the cells, so another loop order would give other resources
    // for the same seed.
    for (int x = bounds.xMin(); x < bounds.xMax(); ++x) {
        for (int y = bounds.yMin(); y < bounds.yMax(); ++y) {
            const engine::Vector3Int cell{x, y, z};
            if (!layer.HasTile(cell)) continue;
            // With a spawnChance of 0.25 a roll of 0.24 spawns and one of 0.25 does not.
            if (engine::Random::value() >= spawnInfo->spawnChance) continue;
            const std::string prefab = spawnInfo->GetRandomPrefab();
            if (prefab.empty()) continue;
            const engine::Vector3 at = layer.CellToWorld(cell) + spawnInfo->GetOffset(prefab);
            if (engine::Instantiate(prefab, at, itemsTransform.get())) ++lastSpawnCount_;
        }
    }
    // Later draws must not simply continue the level's sequence. A pinned run seed, mixed with the
    // level's seed, keeps them repeatable; otherwise the clock decides.
    const auto pinned = engine::RunSeed::For("after cave resources");
    engine::Random::InitState(pinned ? static_cast<uint32_t>(*pinned ^ static_cast<uint32_t>(dungeon->seed))
                                     : static_cast<uint32_t>(engine::SystemClock::NowTicks()));
}

}  // namespace BrindleMark::Dungeon
