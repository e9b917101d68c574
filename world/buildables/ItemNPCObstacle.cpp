/*
 * Blocks the grid cells under a world object once the scene or a loaded save is ready, and gives
 * them back when loading starts or the component is disabled. The init flag pairs the two steps,
 * and occupiedTiles carries the blocked cells from the first to the second.
 */
#include "world/buildables/ItemNPCObstacle.h"

#include <cmath>

#include "core/events/EventHandler.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/inventory/InvItem.h"
#include "world/buildables/BuildableDefinitions.h"
#include "world/buildables/BuildableItemManager.h"

void ItemNPCObstacle::OnEnable() {
    EventHandler::AfterSceneLoadAndDataRestoredEvent.Subscribe(this, &ItemNPCObstacle::SetNPCObstacle);
    EventHandler::LoadingDataFinished.Subscribe(this, &ItemNPCObstacle::SetNPCObstacle);
    EventHandler::LoadingDataStarted.Subscribe(this, &ItemNPCObstacle::RestoreToInitial);
}

void ItemNPCObstacle::OnDisable() {
    EventHandler::AfterSceneLoadAndDataRestoredEvent.Unsubscribe(this, &ItemNPCObstacle::SetNPCObstacle);
    EventHandler::LoadingDataFinished.Unsubscribe(this, &ItemNPCObstacle::SetNPCObstacle);
    EventHandler::LoadingDataStarted.Unsubscribe(this, &ItemNPCObstacle::RestoreToInitial);
    // Without this the cells would stay blocked after disabling, as the events no longer reach the
    // object.
    RestoreToInitial();
}

void ItemNPCObstacle::SetNPCObstacle() {
    // Two events lead here; the flag keeps the second from blocking the same cells again.
    if (init) return;
    const engine::Vector3 world = transform().position();
    // Floor, not a plain cast, keeps negative positions in their own cell: -0.5 gives -1, where a
    // cast would give 0.
    const int x = static_cast<int>(std::floor(world.x)), y = static_cast<int>(std::floor(world.y));
    if (BuildableItemManager::GetCell(x, y)) {
        occupiedTiles.clear();
        if (const engine::InvItem* item = buildables::ItemOnWorldObject(gameObject())) {
            engine::Vector2Int size;
            occupiedTiles = BuildableItemManager::GetAllOccupiedTiles(size, {x, y, 0}, *item);
        }
        BuildableItemManager::ForbidToUseAllOccupiedTiles(occupiedTiles);
    }
    // Set even when the grid has no cell here, so the next attempt comes only after
    // RestoreToInitial.
    init = true;
}

void ItemNPCObstacle::RestoreToInitial() {
    if (!init) return;
    BuildableItemManager::RestoreToInitialValuesOccupiedTiles(occupiedTiles);
    occupiedTiles.clear();
    init = false;
}

HOLLOWMERE_REGISTER_COMPONENT(ItemNPCObstacle)
