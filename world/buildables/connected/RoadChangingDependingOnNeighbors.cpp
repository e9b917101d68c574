/*
 * Runs the shared joining start first, then closes the road's occupied tiles to every use but NPC
 * navigation.
 */
#include "world/buildables/connected/RoadChangingDependingOnNeighbors.h"

#include "platform/engine/Content.h"
#include "world/buildables/BuildableItemManager.h"

void RoadChangingDependingOnNeighbors::Start() {
    BuildableChangingDependingOnNeighbors::Start();
    BuildableItemManager::ForbidToUseAllButNPCNavigationOccupiedTiles(occupiedTiles);
}

HOLLOWMERE_REGISTER_COMPONENT(RoadChangingDependingOnNeighbors)
