#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/scenes/SceneName.h"
#include "platform/engine/Component.h"
#include "villagers/pathfinding/GridNodes.h"

namespace BrindleMark::AStar2D {

struct TaskAndStatus;

// Node grids built before the first frame for the big outdoor scenes, lent to time-sliced
// requests so that those do not build a grid each time. A grid is in use while a running task
// holds it. Content: {"type": "AStarOptimisationCache"}
class AStarOptimisationCache : public engine::Component {
public:
    using TaskList = std::vector<std::shared_ptr<TaskAndStatus>>;

    void Start() override;

    // The scene must not have a list yet; a scene without a grid asset gets grids of 0 x 0.
    void AddGridNodeCacheForScene(SceneName sceneName, int32_t copies);
    // The first grid of the scene that no task uses, cleared; none for a scene without a list,
    // and none with a warning when every grid is lent.
    std::shared_ptr<GridNodes> GetGridNodesForScene(SceneName sceneName, const TaskList& tasks);
    static bool GridNodesInUse(const GridNodes* gridNodes, const TaskList& tasks);

    const std::map<SceneName, std::vector<std::shared_ptr<GridNodes>>>& SceneGridNodes() const {
        return sceneGridNodes;
    }

private:
    std::map<SceneName, std::vector<std::shared_ptr<GridNodes>>> sceneGridNodes;
};

}  // namespace BrindleMark::AStar2D
