/*
 * Keeps ready-made node grids per scene and lends them to path requests. No loan is recorded:
 * GetGridNodesForScene compares its grids with those held by the tasks it is given, so a grid is
 * free again as soon as its task lets go of it. Start must have filled the lists before a request
 * can profit.
 */
#include "villagers/pathfinding/AStarOptimisationCache.h"

#include <string>

#include "platform/engine/Concat.h"
#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "villagers/pathfinding/AStarInterruptable.h"
#include "world/grid/GridPropertiesManager.h"

namespace BrindleMark::AStar2D {

HOLLOWMERE_REGISTER_COMPONENT(AStarOptimisationCache)

void AStarOptimisationCache::Start() {
    // The number is how many requests in that scene can hold a cached grid at the same time.
    AddGridNodeCacheForScene(SceneName::Scene2_Town, 5);
    AddGridNodeCacheForScene(SceneName::Scene5_NorthForest, 2);
    std::string line = "Path finding grids cached:";
    for (const auto& [scene, grids] : sceneGridNodes) {
        line += engine::Concat(" ", SceneNameToString(scene), " ", grids.size(), " x ");
        line += grids.empty() ? "0 x 0"
                              : std::to_string(grids.front()->width) + " x " + std::to_string(grids.front()->height);
        line += ";";
    }
    engine::Log::Info(line);
}

void AStarOptimisationCache::AddGridNodeCacheForScene(SceneName sceneName, int32_t copies) {
    // A second call leaves the existing list as it is; its copies are not added.
    if (sceneGridNodes.count(sceneName)) {
        engine::Log::Error("Path finding grids for " + std::string(SceneNameToString(sceneName)) +
                           " are cached already");
        return;
    }
    auto& grids = sceneGridNodes[sceneName];
    engine::Vector2Int dimensions, origin;
    if (GridPropertiesManager* grid = GridPropertiesManager::Instance())
        grid->GetGridDimensions(sceneName, dimensions, origin);
    for (int32_t i = 0; i < copies; ++i) grids.push_back(std::make_shared<GridNodes>(dimensions.x, dimensions.y));
}

std::shared_ptr<GridNodes> AStarOptimisationCache::GetGridNodesForScene(SceneName sceneName, const TaskList& tasks) {
    auto found = sceneGridNodes.find(sceneName);
    if (found == sceneGridNodes.end()) return nullptr;
    for (const auto& grid : found->second)
        if (!GridNodesInUse(grid.get(), tasks)) {
            // Cleared on lending, since the last request left its parents, costs and obstacles in
            // the nodes.
            grid->ClearNodes();
            return grid;
        }
    engine::Log::Warning("Don't have enough GridNodes in cache for scene: " +
                         std::string(SceneNameToString(sceneName)));
    // The requester takes null as the cue to build its own grid.
    return nullptr;
}

bool AStarOptimisationCache::GridNodesInUse(const GridNodes* gridNodes, const TaskList& tasks) {
    for (const auto& task : tasks)
        if (task && task->gridNodes.get() == gridNodes) return true;
    return false;
}

}  // namespace BrindleMark::AStar2D
