#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "villagers/npc/NPCMovementStep.h"
#include "villagers/npc/NPCScheduleEvent.h"

namespace BrindleMark::AStar2D {
struct TaskAndStatus;
}

namespace BrindleMark::NPC {

class LadaStockNPCMovement;
class NPCManager;

// The single-scene villager's path: a time-sliced search within its scene under its object's
// name; a found path is stamped with step times and handed to the mover.
// Content: {"type": "LadaStockNPCPath"}
class LadaStockNPCPath : public engine::Component {
public:
    std::shared_ptr<NPCMovementStepStack> npcMovementStepStack;
    engine::Ref<LadaStockNPCMovement> npcMovement;
    engine::Ref<NPCManager> npcManager;
    std::shared_ptr<AStar2D::TaskAndStatus> aStarTask;

    void Awake() override;
    void OnDisable() override { ClearPath(); }

    // Nothing while the player sleeps.
    void BuildPath(const ScheduleEventRef& event, bool ignoreObstacles);
    void StopBuildingPathInterruptable();
    void ClearPath();
    void UpdateTimesOnPath();
    void Init(NPCManager* manager);

private:
    engine::Routine BuildPathRoutine(ScheduleEventRef event, bool ignoreObstacles);
};

}  // namespace BrindleMark::NPC
