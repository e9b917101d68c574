#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/scenes/SceneName.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "villagers/npc/NPCMovementStep.h"
#include "villagers/pathfinding/GridNodes.h"
#include "villagers/pathfinding/NodeSearch.h"

class GridPropertyDetailsMap;

namespace engine {
class ConfigNode;
}

namespace BrindleMark::AStar2D {

class AStar;
class AStarOptimisationCache;

// One time-sliced request. Neither flag set: still running, or cancelled (then its grid, lists
// and nodes are gone, and a cleared start node tells its routines to stop).
struct TaskAndStatus {
    std::string uniqueName;
    bool isFinished = false;
    bool isFailed = false;
    std::shared_ptr<GridNodes> gridNodes;
    int32_t gridWidth = 0;
    int32_t gridHeight = 0;
    int32_t originX = 0;
    int32_t originY = 0;
    // The open list and the closed marks of this request's search.
    std::unique_ptr<NodeSearch> openNodeList;
    Node* startNode = nullptr;
    Node* targetNode = nullptr;
    bool pathFound = false;
    bool populatingSuccess = false;
    engine::RoutineHandle coroutine;
};

// The same search as AStar, spread over frames: the fill waits a frame before its first cell and
// after every 101 cells, the search after every 9 expanded nodes. Requests are keyed by their
// requester; a new request under a key cancels the old one. Requesters poll the returned task.
// Content: {"type": "AStarInterruptable", "aStar": "<object>", "aStarOptimisationCache": "<object>"}
class AStarInterruptable : public engine::Component {
public:
    using StepStack = std::shared_ptr<NPC::NPCMovementStepStack>;

    static constexpr int32_t POPULATING_STEPS_BEFORE_SLEEP = 100;
    static constexpr int32_t FINDING_PATH_STEPS_BEFORE_SLEEP = 8;

    engine::Ref<AStar> aStar;
    engine::Ref<AStarOptimisationCache> aStarOptimisationCache;

    void Configure(const engine::ConfigNode& fields) override;

    // The walk lands on the stack when the task shows isFinished; the stack is shared so that a
    // requester gone before then leaves nothing dangling.
    std::shared_ptr<TaskAndStatus> BuildPath(const std::string& uniqueName, SceneName sceneName,
                                             engine::Vector2Int startGridPosition, engine::Vector2Int endGridPosition,
                                             StepStack npcMovementStepStack, bool ignoreObstacles);
    void StopBuildPath(const std::string& uniqueName);
    void RemoveTaskAndStatus(const std::shared_ptr<TaskAndStatus>& task);
    void RemoveRefsAndStopCoroutine(TaskAndStatus* task);
    static bool InterruptPathFindingCheck(const TaskAndStatus* task);
    std::shared_ptr<GridPropertyDetailsMap> TryToFindGridPropertyDetails(const std::string& sceneKey) const;

    void UpdatePathOnNPCMovementStepStack(const TaskAndStatus& task, SceneName sceneName,
                                          NPC::NPCMovementStepStack& npcMovementStepStack) const;
    Node* GetValidNodeNeighbour(const TaskAndStatus& task, int32_t x, int32_t y, bool ignoreObstacles) const;
    void EvaluateCurrentNodeNeighbours(TaskAndStatus& task, Node& currentNode, bool ignoreObstacles) const;

    const std::vector<std::shared_ptr<TaskAndStatus>>& TaskAndStatuses() const { return taskAndStatuses; }

private:
    engine::Routine BuildPathCr(std::shared_ptr<TaskAndStatus> task, SceneName sceneName, engine::Vector2Int start,
                                engine::Vector2Int end, StepStack stack, bool ignoreObstacles);
    engine::Routine PopulateGridNodesCr(std::shared_ptr<TaskAndStatus> task, std::string sceneKey, SceneName sceneName,
                                        engine::Vector2Int start, engine::Vector2Int end);
    engine::Routine FindShortestPathCr(std::shared_ptr<TaskAndStatus> task, bool ignoreObstacles);
    static void ClearRefs(TaskAndStatus& task);
    void Forget(const TaskAndStatus* task);

    std::vector<std::shared_ptr<TaskAndStatus>> taskAndStatuses;
};

}  // namespace BrindleMark::AStar2D
