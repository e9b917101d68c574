/*
 * Copies the tiles of the generated rooms into one level grid and then tells the rest of the game
 * that the level is ready. Init hooks onto the layout generator, whose Complete status runs
 * MergeTilesByName and after it the event on EventHandler. That order matters, because
 * SpawnResourcesTilemap reads the merged layer when the event arrives. Tilemaps are matched by
 * object name alone, so a room's tilemap needs a namesake under mainGrid.
 */
#include "dungeon/levels/MergeDungeonTilemaps.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/events/EventHandler.h"
#include "platform/engine/Content.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Grid.h"
#include "platform/render/Tilemap.h"

namespace BrindleMark::Dungeon {

HOLLOWMERE_REGISTER_COMPONENT(MergeDungeonTilemaps)

namespace {

// In the default floating-point mode nearbyint takes ties to the even neighbour: 2.5 gives 2 and
// 3.5 gives 4. A plain cast would cut 2.9 down to 2 and shift the room by a cell.
int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

// Depth first, a parent before its children, without the root itself. MergeTilesByName takes the
// first object of a name in this order.
void CollectTransforms(engine::GameObject& object, std::vector<engine::GameObject*>& out) {
    for (engine::GameObject* child : object.children()) {
        out.push_back(child);
        CollectTransforms(*child, out);
    }
}

}  // namespace

void MergeDungeonTilemaps::Configure(const engine::ConfigNode& fields) {
    fields.Reference("dungeonGenerator", dungeonGenerator);
    fields.Reference("mainGrid", mainGrid);
}

void MergeDungeonTilemaps::OnDestroy() {
    // The callback holds a raw pointer to this object, so the subscription must not outlive it.
    if (initialised && dungeonGenerator) dungeonGenerator->UnsubscribeStatus(subscription_);
    initialised = false;
}

void MergeDungeonTilemaps::Init() {
    if (initialised) return;
    // Returning before the flag is set lets a later Init try again once the reference is there.
    if (!dungeonGenerator) {
        engine::Log::Error("MergeDungeonTilemaps on " + gameObject().name() + ": no layout generator to follow");
        return;
    }
    subscription_ = dungeonGenerator->SubscribeStatus(
        [this](engine::DungeonLayoutGenerator& generator, engine::GenerationStatus status) {
            OnGenerationStatusChanged(generator, status);
        });
    initialised = true;
}

void MergeDungeonTilemaps::OnGenerationStatusChanged(engine::DungeonLayoutGenerator&, engine::GenerationStatus status) {
    if (status != engine::GenerationStatus::Complete) return;
    MergeTilesByName();
    EventHandler::CallDungeonGenerationFinished();
}

void MergeDungeonTilemaps::MergeTilesByName() {
    if (!mainGrid) {
        engine::Log::Error("MergeDungeonTilemaps on " + gameObject().name() + ": no level grid to merge into");
        return;
    }
    std::vector<engine::Tilemap*> collected;
    for (engine::Grid* grid : engine::FindObjectsOfType<engine::Grid>()) {
        // The level grid is left out, or its own tilemaps would be merged into themselves and
        // destroyed at the end.
        if (&grid->gameObject() == mainGrid.get() || !grid->gameObject().activeInHierarchy()) continue;
        for (engine::Tilemap* map : grid->gameObject().GetComponentsInChildren<engine::Tilemap>(true))
            collected.push_back(map);
    }
    std::vector<std::string> order;
    std::map<std::string, std::vector<engine::Tilemap*>> groups;
    for (engine::Tilemap* map : collected) {
        auto& group = groups[map->gameObject().name()];
        // A name is noted only while its group is still empty, so it appears once, in the order
        // first met; the map alone would give alphabetical order.
        if (group.empty()) order.push_back(map->gameObject().name());
        group.push_back(map);
    }
    std::vector<engine::GameObject*> targets;
    CollectTransforms(*mainGrid, targets);
    for (const std::string& name : order) {
        engine::Tilemap* target = nullptr;
        for (engine::GameObject* object : targets)
            if (object->name() == name) {
                target = object->GetComponent<engine::Tilemap>();
                break;
            }
        if (!target) {
            engine::Log::Warning("MergeDungeonTilemaps: the level grid has no tilemap " + name +
                                 "; the rooms' tiles of that name are dropped");
            continue;
        }
        // Only painted cells are copied below, so without this the last level's tiles would show
        // between the new rooms.
        target->ClearAllTiles();
        for (const engine::Tilemap* room : groups[name]) {
            const engine::Vector3 at = room->transform().position();
            // The rounded position is used directly as a cell offset: a room at (10, 4, 0) puts
            // its cell (2, -1, 0) on (12, 3, 0).
            const engine::Vector3Int offset{RoundHalfEven(at.x), RoundHalfEven(at.y), RoundHalfEven(at.z)};
            for (const engine::Vector3Int& cell : room->PaintedPositions())
                target->CopyCellFrom(*room, cell, cell + offset);
        }
        target->RefreshAllTiles();
    }
    // Covers the tilemaps without a target too. They go at once, before the finished event is
    // sent, so its listeners do not meet them.
    for (engine::Tilemap* map : collected) engine::DestroyImmediate(&map->gameObject());
}

}  // namespace BrindleMark::Dungeon
