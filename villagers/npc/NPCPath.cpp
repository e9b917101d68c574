/*
 * Builds the timed step stack that NPCMovement walks. BuildPath drops the old request and steps,
 * then starts a routine that asks NPCManager's time-sliced finder for one path, or for one path
 * per leg of a scene route, and waits for each. FinialisePathFinding then stamps the steps with
 * game times and hands the event to NPCMovement. isBuilding spans the whole wait and keeps
 * NPCMovement off the shared stack.
 */
#include "villagers/npc/NPCPath.h"

#include <chrono>

#include "platform/engine/ComponentRegistry.h"
#include "player/Player.h"
#include "villagers/npc/NPCManager.h"
#include "villagers/npc/NPCMovement.h"
#include "villagers/pathfinding/AStarInterruptable.h"
#include "world/time/TimeManager.h"

namespace BrindleMark::NPC {

HOLLOWMERE_REGISTER_COMPONENT(NPCPath)

namespace {

// Without a player or a sleeping behaviour the answer is false, so paths are still built.
bool PlayerIsSleeping() {
    const ::Player* player = ::Player::Instance();
    return player && player->sleepingBehavior && player->sleepingBehavior->IsInSleeping();
}

engine::Vector2Int Cell(const GridCoordinate& c) {
    return {c.x, c.y};
}

}  // namespace

void NPCPath::Awake() {
    npcMovement = GetComponent<NPCMovement>();
    if (!npcMovementStepStack) npcMovementStepStack = std::make_shared<NPCMovementStepStack>();
}

void NPCPath::BuildPath(const ScheduleEventRef& event, bool ignoreObstacles) {
    StopBuildingPathInterruptable();
    // Emptied in place, never replaced, because the finder may hold the same vector. Every early
    // return below therefore leaves the villager without a path.
    npcMovementStepStack->clear();
    if (!event || !npcMovement || PlayerIsSleeping()) return;

    if (event->toSceneName == npcMovement->npcCurrentScene) {
        const engine::Vector2Int from{npcMovement->npcCurrentGridPosition.x, npcMovement->npcCurrentGridPosition.y};
        // Stopping the request has already let the old routine's wait end. It has to go too, or it
        // would resume and finish the new stack on behalf of the old event.
        StopAllRoutines();
        StartRoutine(
            BuildPathInterruptableCr(event, event->toSceneName, from, Cell(event->toGridCoordinate), ignoreObstacles));
        return;
    }
    if (!npcManager) return;
    const SceneRoute* route = npcManager->GetSceneRoute(std::string(SceneNameToString(npcMovement->npcCurrentScene)),
                                                        std::string(SceneNameToString(event->toSceneName)));
    if (!route) return;
    StopAllRoutines();
    StartRoutine(BuildPathInterruptableWithMultipleScenePathsCr(event, *route, ignoreObstacles));
}

// The object's name identifies the request, and StopBuildingPathInterruptable uses the same name
// to end it. False means there is nothing to wait for.
bool NPCPath::Request(SceneName scene, engine::Vector2Int from, engine::Vector2Int to, bool ignoreObstacles) {
    if (!npcManager) return false;
    aStarTask =
        npcManager->BuildPathInteruptable(gameObject().name(), scene, from, to, npcMovementStepStack, ignoreObstacles);
    return static_cast<bool>(aStarTask);
}

// No task counts as finished, so dropping aStarTask releases a waiting routine; a failed one does
// too.
bool NPCPath::TaskFinished() const {
    return !aStarTask || aStarTask->isFailed || aStarTask->isFinished;
}

// Looks at aStarTask anew on each check, which lets one wait object serve all legs of a route.
engine::WaitUntil NPCPath::WaitUntilTaskFinished() const {
    return engine::WaitUntil([this] { return TaskFinished(); });
}

// Event is taken by value because the routine outlives the call that started it.
engine::Routine NPCPath::BuildPathInterruptableCr(ScheduleEventRef event, SceneName scene, engine::Vector2Int from,
                                                  engine::Vector2Int to, bool ignoreObstacles) {
    isBuilding = true;
    const engine::WaitUntil requestOver = WaitUntilTaskFinished();
    if (Request(scene, from, to, ignoreObstacles)) co_await requestOver;
    FinialisePathFinding(*npcMovementStepStack, event);
}

engine::Routine NPCPath::BuildPathInterruptableWithMultipleScenePathsCr(ScheduleEventRef event, SceneRoute route,
                                                                        bool ignoreObstacles) {
    isBuilding = true;
    const engine::WaitUntil requestOver = WaitUntilTaskFinished();
    // Last leg first: all legs share one stack and its top is walked first, so the leg at the
    // front of the list has to be requested last. A placeholder start stands for the villager's
    // own cell, a placeholder end for the event's.
    for (auto leg = route.scenePathList.rbegin(); leg != route.scenePathList.rend(); ++leg) {
        const engine::Vector2Int end =
            ScenePath::IsPlaceholder(leg->toGridCell) ? Cell(event->toGridCoordinate) : Cell(leg->toGridCell);
        const engine::Vector2Int start =
            ScenePath::IsPlaceholder(leg->fromGridCell)
                ? engine::Vector2Int{npcMovement->npcCurrentGridPosition.x, npcMovement->npcCurrentGridPosition.y}
                : Cell(leg->fromGridCell);
        if (Request(leg->sceneName, start, end, ignoreObstacles)) co_await requestOver;
    }
    FinialisePathFinding(*npcMovementStepStack, event);
}

void NPCPath::FinialisePathFinding(NPCMovementStepStack& stack, const ScheduleEventRef& event) {
    // Needs a start and at least one more step, and a grid for the target position. Otherwise the
    // event is not handed over, but building still ends.
    if (stack.size() > 1 && npcMovement && npcMovement->NPCinitialised() && npcMovement->GridLoaded()) {
        UpdateTimesOnPath();
        // The top step is only the starting point and gets the present time. It goes after the
        // stamping, since the second step's time is counted from it.
        stack.pop_back();
        npcMovement->SetScheduleEventDetails(event);
    }
    isBuilding = false;
}

void NPCPath::StopBuildingPathInterruptable() {
    if (npcManager) npcManager->StopBuildPathInteruptable(gameObject().name());
    aStarTask = nullptr;
    isBuilding = false;
}

// The request is stopped first, as the finder works on the same stack.
void NPCPath::ClearPath() {
    StopBuildingPathInterruptable();
    npcMovementStepStack->clear();
}

void NPCPath::UpdateTimesOnPath() {
    UpdateTimesOnPath(*npcMovementStepStack, npcMovement ? npcMovement->npcNormalSpeed : 2.0f);
}

// Goes from the top down, adding each move's duration to the present time. NPCMovement calls for
// this again on entering another scene.
void NPCPath::UpdateTimesOnPath(NPCMovementStepStack& stack, float speed) {
    const TimeManager* clock = TimeManager::Instance();
    int64_t seconds = clock ? clock->GetGameTime().count() : 0;
    const NPCMovementStep* previous = nullptr;
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        NPCMovementStep& step = *it;
        // A speed that is not positive would make a move last for ever; such steps are all due now.
        if (previous && speed > 0) {
            const bool straight = step.gridCoordinate.x == previous->gridCoordinate.x ||
                                  previous->gridCoordinate.y == step.gridCoordinate.y;
            const float duration = (straight ? kStraightStepSeconds : kDiagonalStepSeconds) / speed;
            // Fractions of a second are dropped. The cap of one day per move keeps a tiny speed
            // from giving a number too large for the cast.
            seconds += duration < 86'400.0f ? static_cast<int64_t>(duration) : 86'400;
        }
        // Wraps at midnight: 20 seconds after 23:59:50 is 86410, stored as 00:00:10.
        step.hour = static_cast<int32_t>((seconds / 3600) % 24);
        step.minute = static_cast<int32_t>((seconds / 60) % 60);
        step.second = static_cast<int32_t>(seconds % 60);
        previous = &step;
    }
}

// Sets target, facing and clip without building a path or touching the stack.
void NPCPath::ForceNPCmovementSetScheduleEventDetails(const ScheduleEventRef& event) {
    if (npcMovement) npcMovement->SetScheduleEventDetails(event);
}

// The reverse of the straight test in UpdateTimesOnPath: both coordinates must differ, so a step
// on the same cell is not diagonal.
bool NPCPath::MovementIsDiagonal(const NPCMovementStep& step, const NPCMovementStep& previous) {
    return step.gridCoordinate.x != previous.gridCoordinate.x && step.gridCoordinate.y != previous.gridCoordinate.y;
}

}  // namespace BrindleMark::NPC
