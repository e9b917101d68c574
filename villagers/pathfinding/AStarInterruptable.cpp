/*
 * Finds a walk between two cells of a scene over several frames. BuildPath registers a task and
 * starts BuildPathCr, which awaits PopulateGridNodesCr to borrow or build a node grid and fill it
 * from the scene's record, then FindShortestPathCr to search it, and at last pushes the walk onto
 * the stack. The task is the shared state: the routines write their results to it, and a cleared
 * start node tells them to stop. After a frame wait in the fill or the search, that sign must be
 * read before the task's pointers are used again.
 */
#include "villagers/pathfinding/AStarInterruptable.h"

#include <algorithm>

#include "platform/engine/Content.h"
#include "platform/engine/Log.h"
#include "villagers/pathfinding/AStar.h"
#include "villagers/pathfinding/AStarOptimisationCache.h"
#include "world/grid/GridPropertiesManager.h"

namespace BrindleMark::AStar2D {

HOLLOWMERE_REGISTER_COMPONENT(AStarInterruptable)

void AStarInterruptable::Configure(const engine::ConfigNode& fields) {
    fields.Reference("aStar", aStar);
    fields.Reference("aStarOptimisationCache", aStarOptimisationCache);
}

std::shared_ptr<TaskAndStatus> AStarInterruptable::BuildPath(const std::string& uniqueName, SceneName sceneName,
                                                             engine::Vector2Int start, engine::Vector2Int end,
                                                             StepStack stack, bool ignoreObstacles) {
    // Stopping comes before erasing: the old requester may still hold its task, which stays with
    // neither flag set, while the grid it used becomes free for others.
    for (const auto& task : taskAndStatuses)
        if (task->uniqueName == uniqueName) RemoveRefsAndStopCoroutine(task.get());
    std::erase_if(taskAndStatuses, [&](const auto& task) { return task->uniqueName == uniqueName; });

    auto task = std::make_shared<TaskAndStatus>();
    task->uniqueName = uniqueName;
    // Listed before the routine starts, because a request that fails early, such as one for a
    // scene without a record, may run Forget before StartRoutine returns; listing it afterwards
    // would leave a dead task behind.
    taskAndStatuses.push_back(task);
    // The routine writes through this pointer on success, so a null stack is replaced by one of
    // its own.
    if (!stack) stack = std::make_shared<NPC::NPCMovementStepStack>();
    engine::RoutineHandle routine = StartRoutine(BuildPathCr(task, sceneName, start, end, stack, ignoreObstacles));
    // A routine that has already ended has set its flag itself and must not leave a handle on the
    // task.
    if (routine.IsRunning()) {
        task->coroutine = routine;
    } else if (!task->isFinished && !task->isFailed) {
        // The routine could not start (an inactive object): nobody would ever finish the task.
        task->isFailed = true;
        ClearRefs(*task);
        Forget(task.get());
    }
    return task;
}

void AStarInterruptable::StopBuildPath(const std::string& uniqueName) {
    auto found = std::find_if(taskAndStatuses.begin(), taskAndStatuses.end(),
                              [&](const auto& task) { return task->uniqueName == uniqueName; });
    if (found == taskAndStatuses.end()) return;
    RemoveRefsAndStopCoroutine(found->get());
    taskAndStatuses.erase(found);
}

// Cancels by identity, not by name, so a requester with an outdated task does not stop the newer
// request under the same key. A null or already ended task changes nothing.
void AStarInterruptable::RemoveTaskAndStatus(const std::shared_ptr<TaskAndStatus>& task) {
    RemoveRefsAndStopCoroutine(task.get());
    Forget(task.get());
}

// The handle is that of BuildPathCr. A search already under way was started as a routine of its
// own and ends through the start node that ClearRefs sets to null.
void AStarInterruptable::RemoveRefsAndStopCoroutine(TaskAndStatus* task) {
    if (!task) return;
    if (task->coroutine) StopRoutine(task->coroutine);
    task->coroutine = {};
    ClearRefs(*task);
}

// Dropping gridNodes is also what gives a cached grid back, since GridNodesInUse looks for it in
// the tasks. The node pointers lead into that grid and must go with it.
void AStarInterruptable::ClearRefs(TaskAndStatus& task) {
    task.openNodeList.reset();
    task.gridNodes.reset();
    task.startNode = nullptr;
    task.targetNode = nullptr;
}

void AStarInterruptable::Forget(const TaskAndStatus* task) {
    std::erase_if(taskAndStatuses, [&](const auto& t) { return t.get() == task; });
}

// A start cell outside the grid gives a null start node as well, so the first check in the fill
// turns such a request into a failure.
bool AStarInterruptable::InterruptPathFindingCheck(const TaskAndStatus* task) {
    return !task || !task->startNode;
}

std::shared_ptr<GridPropertyDetailsMap> AStarInterruptable::TryToFindGridPropertyDetails(
    const std::string& sceneKey) const {
    const GridPropertiesManager* grid = GridPropertiesManager::Instance();
    return grid ? grid->TryToGetGridPropertiesFromGridPropertyDictionaryInitialCache(sceneKey) : nullptr;
}

void AStarInterruptable::UpdatePathOnNPCMovementStepStack(const TaskAndStatus& task, SceneName sceneName,
                                                          NPC::NPCMovementStepStack& stack) const {
    if (task.targetNode) PushPath(*task.targetNode, sceneName, {task.originX, task.originY}, stack);
}

Node* AStarInterruptable::GetValidNodeNeighbour(const TaskAndStatus& task, int32_t x, int32_t y,
                                                bool ignoreObstacles) const {
    return task.openNodeList ? task.openNodeList->ValidNeighbour(x, y, ignoreObstacles) : nullptr;
}

void AStarInterruptable::EvaluateCurrentNodeNeighbours(TaskAndStatus& task, Node& currentNode,
                                                       bool ignoreObstacles) const {
    if (!task.openNodeList) return;
    // Without an AStar object penalties are observed, but the fill then passes 0 for both of them.
    const bool observe = aStar ? aStar->ObserveMovementPenalties() : true;
    task.openNodeList->EvaluateNeighbours(currentNode, ignoreObstacles, observe);
}

engine::Routine AStarInterruptable::BuildPathCr(std::shared_ptr<TaskAndStatus> task, SceneName sceneName,
                                                engine::Vector2Int start, engine::Vector2Int end, StepStack stack,
                                                bool ignoreObstacles) {
    engine::Routine populating =
        PopulateGridNodesCr(task, std::string(SceneNameToString(sceneName)), sceneName, start, end);
    co_await populating;
    if (!task->populatingSuccess) {
        task->isFailed = true;
    } else {
        co_await engine::NextFrame{};
        const engine::RoutineHandle search = StartRoutine(FindShortestPathCr(task, ignoreObstacles));
        co_await search;
        if (task->pathFound) {
            // The walk is read from nodes of the task's grid, so it is pushed before ClearRefs.
            // The flag follows the push, so whoever sees it finds the stack filled.
            UpdatePathOnNPCMovementStepStack(*task, sceneName, *stack);
            task->isFinished = true;
        } else {
            task->isFailed = true;
        }
    }
    // This routine is ending by itself: only its references go.
    task->coroutine = {};
    ClearRefs(*task);
    Forget(task.get());
}

// The key is taken by value because the caller passes a temporary that is gone before this routine
// is awaited. Success is assumed at first and withdrawn on a missing record, map or size, an end
// cell outside the grid, or a cancel.
engine::Routine AStarInterruptable::PopulateGridNodesCr(std::shared_ptr<TaskAndStatus> task, std::string sceneKey,
                                                        SceneName sceneName, engine::Vector2Int start,
                                                        engine::Vector2Int end) {
    int32_t counter = 0;
    task->populatingSuccess = true;
    GridPropertiesManager* grid = GridPropertiesManager::Instance();
    SceneSave* record = grid ? grid->GetSceneSave(sceneKey) : nullptr;
    if (!record) {
        task->populatingSuccess = false;
        co_return;
    }
    // The map found is stored in the record, so later requests for the scene can skip this lookup.
    if (!record->gridPropertyDetailsDictionary)
        record->gridPropertyDetailsDictionary = TryToFindGridPropertyDetails(sceneKey);
    // Held for the whole fill: a scene switch may give the record another map meanwhile.
    const std::shared_ptr<GridPropertyDetailsMap> map = record->gridPropertyDetailsDictionary;
    engine::Vector2Int dimensions, origin;
    if (!map || !grid->GetGridDimensions(sceneName, dimensions, origin)) {
        task->populatingSuccess = false;
        co_return;
    }

    // Null means no cache, no list for the scene, or every grid lent; the request then builds a
    // grid of its own.
    std::shared_ptr<GridNodes> nodes =
        aStarOptimisationCache ? aStarOptimisationCache->GetGridNodesForScene(sceneName, taskAndStatuses) : nullptr;
    // A grid cached before the scene's asset was known has the wrong size.
    if (!nodes || nodes->width != dimensions.x || nodes->height != dimensions.y)
        nodes = std::make_shared<GridNodes>(dimensions.x, dimensions.y);
    // This assignment marks a cached grid as lent. No frame wait may come between choosing the
    // grid and this line, or two requests could fill the same one.
    task->gridNodes = nodes;
    task->gridWidth = dimensions.x;
    task->gridHeight = dimensions.y;
    task->originX = origin.x;
    task->originY = origin.y;
    task->openNodeList = std::make_unique<NodeSearch>();
    // Node indexes start at 0, scene cells at the origin: with origin (-10, -5), cell (3, 2) is
    // node (13, 7).
    task->startNode = nodes->GetGridNode(start.x - origin.x, start.y - origin.y);
    task->targetNode = nodes->GetGridNode(end.x - origin.x, end.y - origin.y);
    if (!task->targetNode) {
        task->populatingSuccess = false;
        co_return;
    }

    // Read once, so a change of penalties during the fill does not mix two settings in one grid.
    const int32_t pathPenalty = aStar ? aStar->PathMovementPenalty() : 0;
    const int32_t defaultPenalty = aStar ? aStar->DefaultMovementPenalty() : 0;
    for (int32_t x = 0; x < dimensions.x; ++x)
        for (int32_t y = 0; y < dimensions.y; ++y) {
            // The counter starts at 0, so the first cell takes it to -1 and waits. Reset to 100,
            // it lets this cell and the next 100 through before it falls below 0 again.
            if (--counter < 0) {
                counter = POPULATING_STEPS_BEFORE_SLEEP;
                co_await engine::NextFrame{};
                if (InterruptPathFindingCheck(task.get())) {
                    task->populatingSuccess = false;
                    co_return;
                }
            }
            const auto cell = map->Get(x + origin.x, y + origin.y);
            FillNodeFromCell(*nodes->GetGridNode(x, y), cell.get(), pathPenalty, defaultPenalty);
        }
}

engine::Routine AStarInterruptable::FindShortestPathCr(std::shared_ptr<TaskAndStatus> task, bool ignoreObstacles) {
    if (InterruptPathFindingCheck(task.get()) || !task->targetNode || !task->openNodeList) co_return;
    int32_t counter = FINDING_PATH_STEPS_BEFORE_SLEEP;
    task->openNodeList->Begin(*task->gridNodes, *task->startNode, *task->targetNode);
    // When the open list runs empty, pathFound keeps its initial false and BuildPathCr marks the
    // task failed.
    while (Node* current = task->openNodeList->TakeBest()) {
        if (current == task->targetNode) {
            task->pathFound = true;
            co_return;
        }
        EvaluateCurrentNodeNeighbours(*task, *current, ignoreObstacles);
        if (--counter < 0) {
            counter = FINDING_PATH_STEPS_BEFORE_SLEEP;
            co_await engine::NextFrame{};
            // A cancel during the wait has freed the open list, so this check must come before the
            // loop calls TakeBest again.
            if (InterruptPathFindingCheck(task.get())) {
                task->pathFound = false;
                co_return;
            }
        }
    }
}

}  // namespace BrindleMark::AStar2D
