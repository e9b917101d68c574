#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "villagers/npc/NPCManager.h"
#include "villagers/npc/NPCMovementStep.h"
#include "villagers/npc/NPCScheduleEvent.h"
#include "villagers/npc/SceneRoute.h"

namespace BrindleMark::AStar2D {
struct TaskAndStatus;
}

namespace BrindleMark::NPC {

class NPCMovement;

// Turns a schedule event into the villager's stack of timed steps: one search in its own scene,
// or the legs of a scene route, built last to first so that the first leg ends up on top.
// Searches run time-sliced under the name of the villager's object.
// Content: {"type": "NPCPath"}
class NPCPath : public engine::Component {
public:
    using StepStack = std::shared_ptr<NPCMovementStepStack>;

    // Game seconds of a cell move at speed 1: one cell per real second.
    static constexpr float kStraightStepSeconds = 83.333336f;
    static constexpr float kDiagonalStepSeconds = 117.5f;

    StepStack npcMovementStepStack = std::make_shared<NPCMovementStepStack>();
    engine::Ref<NPCMovement> npcMovement;
    engine::Ref<NPCManager> npcManager;
    std::shared_ptr<AStar2D::TaskAndStatus> aStarTask;

    void Awake() override;

    void BuildPath(const ScheduleEventRef& event, bool ignoreObstacles);
    void StopBuildingPathInterruptable();
    void ClearPath();
    // Stamps each step with the time of day the move into it ends, counting from now: the top
    // step (the cell stood on) now, each later one 41 s straight or 58 s diagonal after the one
    // before at speed 2, past midnight from hour 0 again.
    void UpdateTimesOnPath();
    // The same stamping of any stack, at the given speed.
    static void UpdateTimesOnPath(NPCMovementStepStack& stack, float speed);
    void FinialisePathFinding(NPCMovementStepStack& stack, const ScheduleEventRef& event);
    // Whether the running request is over (or there is none).
    bool TaskFinished() const;
    // A wait that ends when the running request is over.
    engine::WaitUntil WaitUntilTaskFinished() const;
    void Init(NPCManager* manager) { npcManager = manager; }
    void ForceNPCmovementSetScheduleEventDetails(const ScheduleEventRef& event);
    static bool MovementIsDiagonal(const NPCMovementStep& step, const NPCMovementStep& previous);
    bool IsBuilding() const { return isBuilding; }

private:
    engine::Routine BuildPathInterruptableCr(ScheduleEventRef event, SceneName scene, engine::Vector2Int from,
                                             engine::Vector2Int to, bool ignoreObstacles);
    engine::Routine BuildPathInterruptableWithMultipleScenePathsCr(ScheduleEventRef event, SceneRoute route,
                                                                   bool ignoreObstacles);
    bool Request(SceneName scene, engine::Vector2Int from, engine::Vector2Int to, bool ignoreObstacles);

    bool isBuilding = false;
};

}  // namespace BrindleMark::NPC
