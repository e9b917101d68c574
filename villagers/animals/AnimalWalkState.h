#pragma once

#include <memory>

#include "core/scenes/SceneName.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "villagers/animals/AnimalState.h"
#include "villagers/npc/NPCMovementStep.h"

namespace BrindleMark::AStar2D {
struct TaskAndStatus;
}

// Walks a grid path to a target cell: a few cells around outdoors or to the house's door at
// dusk, to a trough with food or the interior exit inside. Outdoor paths come from the
// time-sliced search keyed by the record's GUID, interior ones at once. The body moves in
// physics steps, one cell a step routine, while the component is enabled.
class AnimalWalkState : public AnimalState {
public:
    // Outdoor targets lie within this many cells around the animal (the upper bound excluded).
    static constexpr int kMinWander = -3;
    static constexpr int kMaxWander = 3;
    static constexpr float kArrivalDistance = 0.0625f;
    // A step is given one game hour to reach the next cell.
    static constexpr int kStepBudgetSeconds = 3600;

    engine::Ref<Animal> animal;
    std::shared_ptr<BrindleMark::NPC::NPCMovementStepStack> npcMovementStepStack;
    engine::Vector3 npcNextWorldPosition{};
    engine::Vector3Int npcCurrentGridPosition{};
    engine::Vector3Int npcNextGridPosition{};
    engine::Vector2Int npcTargetGridPosition{};
    bool npcIsMoving = false;
    engine::RoutineHandle moveToGridPositionRoutine;
    engine::WaitForFixedUpdate waitForFixedUpdate;
    SceneName homeScene = SceneName::Building_Coop;
    bool startWalking = false;
    bool inPathfindingProcedure = false;
    engine::RoutineHandle crPathfinding;
    std::shared_ptr<BrindleMark::AStar2D::TaskAndStatus> pathTaskAndStatus;
    engine::Vector2Int gridDimensions{};
    engine::Vector2Int gridOrigin{};
    bool isGoingToEat = false;
    bool isGoingToEatChangedGridProperties = false;
    // The trough cell opened for this walk, closed again whenever the walk ends.
    engine::Vector3Int openedTroughCell{};

    void Init(Animal& animal) override;
    void UpdateState(Animal& animal) override;
    void OnEnter(Animal& animal) override;
    void OnExit(Animal& animal) override;

    // Opens (change true) or closes the trough cell for walking; only a cell this walk opened
    // is closed again.
    void ChangeGridPropertiesWhenAnimalGoesToEat(const engine::Vector3Int& cell, bool change);

    void FixedUpdate() override;
    void OnDisable() override;

private:
    engine::Vector2Int ChooseTarget(Animal& animal, const engine::Vector3Int& current);
    void RequestPath(Animal& animal, const engine::Vector3Int& current, const engine::Vector2Int& target);
    engine::Routine BuildPathCr();
    engine::Routine MoveToGridPositionRoutine(engine::Vector3Int target, double stepSeconds, double gameSeconds);
    void StopRoutines();
    std::string PathKey() const;
};
