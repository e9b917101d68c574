/*
 * Carries an animal along a path of grid cells, then hands it on to another state. OnEnter picks a
 * target and asks for a path, which fills npcMovementStepStack at once or over several frames.
 * FixedUpdate takes one step at a time off that stack and starts a routine that moves the body
 * into the cell. When it finds the stack empty it clears startWalking, and the next UpdateState
 * changes to eating or idling. OnExit and OnDisable both stop the routines and the search and
 * close a trough cell this walk opened.
 */
#include "villagers/animals/AnimalWalkState.h"

#include <chrono>

#include "core/scenes/SceneControllerManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Content.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/inventory/InvInventory.h"
#include "platform/inventory/InvItemDefinition.h"
#include "platform/inventory/InvRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/cursor/CursorManager.h"
#include "villagers/animals/Animal.h"
#include "villagers/animals/AnimalDeathState.h"
#include "villagers/animals/AnimalEatState.h"
#include "villagers/animals/AnimalEntry.h"
#include "villagers/animals/AnimalIdleState.h"
#include "villagers/animals/AnimalSleepState.h"
#include "villagers/animals/AnimalsManager.h"
#include "villagers/npc/NPCManager.h"
#include "villagers/pathfinding/AStarInterruptable.h"
#include "world/buildables/BuildableItemManager.h"
#include "world/buildables/BuildableItemType.h"
#include "world/buildables/kinds/AnimalTroughBuildableItem.h"
#include "world/buildings/BuildingCoop.h"
#include "world/grid/GridPropertiesManager.h"
#include "world/time/TimeManager.h"

using BrindleMark::NPC::NPCManager;

namespace {

// Real seconds a game second lasts.
constexpr double kRealSecondsPerGameSecond = 0.012;

// Without a scene manager the player counts as outdoors. RequestPath then takes its outdoor
// branch, where the same missing manager leaves the walk without a path.
bool PlayerInBuilding() {
    const SceneControllerManager* scenes = SceneControllerManager::Instance();
    return scenes && scenes->CurrentlyPlayerInBuilding() != SceneControllerManager::kNotInBuilding;
}

double GameSecondsOfDay() {
    const TimeManager* time = TimeManager::Instance();
    return time ? static_cast<double>(time->GetGameTime().count()) : 0.0;
}

// The physics body is preferred to the transform because MoveBody moves that body; the distance
// test in the step loop has to read the same position it is changing.
engine::Vector2 BodyPosition(const Animal& animal) {
    if (const engine::Rigidbody2D* rb = animal.rigidBody2D.get()) return rb->position();
    const engine::Vector3 at = animal.transform().position();
    return {at.x, at.y};
}

void MoveBody(Animal& animal, const engine::Vector2& to) {
    if (engine::Rigidbody2D* rb = animal.rigidBody2D.get()) {
        rb->MovePosition(to);
        return;
    }
    const engine::Vector3 at = animal.transform().position();
    animal.transform().SetPosition({to.x, to.y, at.z});
}

// Sets the transform as well as the physics body, since the next FixedUpdate works out the current
// cell from the transform. The depth z is kept.
void PlaceBody(Animal& animal, const engine::Vector2& at) {
    if (engine::Rigidbody2D* rb = animal.rigidBody2D.get()) rb->SetPosition(at);
    const engine::Vector3 old = animal.transform().position();
    animal.transform().SetPosition({at.x, at.y, old.z});
}

// Takes the first trough in placement-list order that holds any of the species' food, not the
// nearest one. Null means the food definition is unknown or no trough has it.
AnimalTroughBuildableItem* FirstTroughWithFood(const AnimalInfo& info) {
    const engine::InvItemDefinition* food = engine::InvRegistry::GetItemDefinition(info.foodDefinition);
    if (!food) return nullptr;
    for (AnimalTroughBuildableItem* trough : AnimalEatState::PlacedTroughs()) {
        const engine::InvInventory* inventory = trough->troughInventory.get();
        if (inventory && inventory->GetItemAmount(*food) > 0) return trough;
    }
    return nullptr;
}

}  // namespace

void AnimalWalkState::Init(Animal& body) {
    animal = &body;
    inPathfindingProcedure = false;
    startWalking = false;
    pathTaskAndStatus = nullptr;
    // RequestPath uses the stack without a null check, so Init has to run before the first
    // OnEnter. The stack is shared because an outdoor search fills it while later frames run.
    npcMovementStepStack = std::make_shared<BrindleMark::NPC::NPCMovementStepStack>();
    const AnimalEntry* entry = body.animalEntry.get();
    if (entry && entry->animalInfo) homeScene = entry->animalInfo->houseInfo.homeScene;
    // Puts the component in the same resting condition as after a walk: disabled, not moving, and
    // with the walking animation off.
    OnExit(body);
    GridPropertiesManager* grids = GridPropertiesManager::Instance();
    const SceneControllerManager* scenes = SceneControllerManager::Instance();
    // An outdoor animal takes the grid of the current scene, one in its house the furniture grid
    // of homeScene. ChooseTarget uses this size and origin to pick a random indoor cell.
    bool found = false;
    if (grids && entry && !entry->record.inBuilding)
        found = scenes && grids->GetGridDimensions(scenes->CurrentScene(), gridDimensions, gridOrigin);
    else if (grids)
        found = grids->GetGridDimensionsForFurniture(homeScene, gridDimensions, gridOrigin);
    if (!found)
        engine::Log::Error("Something wrong with furniture tiles on " + std::string(SceneNameToString(homeScene)));
}

void AnimalWalkState::OnEnter(Animal& body) {
    inPathfindingProcedure = false;
    pathTaskAndStatus = nullptr;
    // Both eating flags are cleared before ChooseTarget runs, because it may set them again for
    // this walk.
    isGoingToEat = false;
    isGoingToEatChangedGridProperties = false;
    if (engine::Animator* animator = body.animator.get()) {
        animator->SetBool("isWalking", true);
        animator->SetInteger("direction", 0);
    }
    const GridPropertiesManager* grids = GridPropertiesManager::Instance();
    if (!grids || !grids->Grid()) return;
    SetEnabled(true);
    npcCurrentGridPosition = Animal::GetGridPosition(body.transform().position());
    npcNextGridPosition = npcCurrentGridPosition;
    npcTargetGridPosition = ChooseTarget(body, npcCurrentGridPosition);
    RequestPath(body, npcCurrentGridPosition, npcTargetGridPosition);
    startWalking = true;
}

// Decides where the walk goes and prepares a meal on the way: it can set isGoingToEat, give the
// eat state its trough and open the trough's cell. It runs before RequestPath, so that cell is
// already open when the path is asked for. Without an entry or species data the target is the
// animal's own cell.
engine::Vector2Int AnimalWalkState::ChooseTarget(Animal& body, const engine::Vector3Int& current) {
    const AnimalEntry* entry = body.animalEntry.get();
    const AnimalInfo* info = entry ? entry->animalInfo.get() : nullptr;
    if (!entry || !info) return {current.x, current.y};
    if (entry->record.inBuilding) {
        // A hungry animal heads for food on about half of its walks during eating time. On the
        // others it takes the branch below and may leave through the door instead.
        if (!entry->record.haveEaten && Animal::IsTimeToEat() && engine::Random::value() > 0.5f) {
            isGoingToEat = true;
            if (AnimalTroughBuildableItem* trough = FirstTroughWithFood(*info)) {
                const Vector3IntSerializable at = trough->position;
                const engine::Vector3Int offset = AnimalTroughBuildableItem::GetRandomOffsetPostionOnTroughForAnimal();
                const engine::Vector3Int cell{at.x + offset.x, at.y + offset.y, 0};
                if (AnimalEatState* eat = body.eatState.get()) eat->animalTrough = trough;
                ChangeGridPropertiesWhenAnimalGoesToEat(cell, true);
                engine::Log::Info("Animal " + entry->record.name + " walks to the trough at (" +
                                  std::to_string(cell.x) + ", " + std::to_string(cell.y) + ")");
                return {cell.x, cell.y};
            }
            // isGoingToEat stays set although no trough has food, so the walk to a random cell
            // still ends in the eat state. Clearing the trough keeps that state from using one
            // left over from an earlier walk.
            if (AnimalEatState* eat = body.eatState.get()) eat->animalTrough = nullptr;
        } else {
            const AnimalsManager* manager = AnimalsManager::Instance();
            if (manager && manager->currentAnimalHouseInfo.doorOpened && !Animal::IsTimeToGoInside())
                return info->houseInfo.exitFromInsideOfBuildingTile;
        }
        // With origin 4 and size 6 the cell lies between 4 and 9. A size of zero is raised to 1,
        // which gives the origin itself.
        return {gridOrigin.x + engine::Random::Range(0, gridDimensions.x > 0 ? gridDimensions.x : 1),
                gridOrigin.y + engine::Random::Range(0, gridDimensions.y > 0 ? gridDimensions.y : 1)};
    }
    const BuildingCoop* coop = entry->building.get();
    if (coop && coop->OpenedDoor() && Animal::IsTimeToGoInside()) {
        // The exit tile is relative to the coop, and the target is one row below it: a coop at
        // (20, 10) with exit (2, 0) gives (22, 9).
        const engine::Vector2Int exit = info->houseInfo.exitFromOutsideOfBuildingTile;
        return {coop->position.x + exit.x, coop->position.y + exit.y - 1};
    }
    // From x = 10 the target lies between 7 and 12, as the upper bound is excluded.
    return {current.x + engine::Random::Range(kMinWander, kMaxWander),
            current.y + engine::Random::Range(kMinWander, kMaxWander)};
}

// Starting and stopping a search must use the same key, so the record's GUID may not change while
// a path is being built.
std::string AnimalWalkState::PathKey() const {
    const AnimalEntry* entry = animal ? animal->animalEntry.get() : nullptr;
    return entry ? entry->record.guid : gameObject().name();
}

void AnimalWalkState::RequestPath(Animal& /*body*/, const engine::Vector3Int& current,
                                  const engine::Vector2Int& target) {
    npcMovementStepStack->clear();
    // While this flag is up FixedUpdate does nothing. Otherwise it would take the still empty
    // stack for a finished walk.
    inPathfindingProcedure = true;
    NPCManager* npcs = NPCManager::Instance();
    const engine::Vector2Int from{current.x, current.y};
    if (!PlayerInBuilding()) {
        const SceneControllerManager* scenes = SceneControllerManager::Instance();
        if (npcs && scenes)
            pathTaskAndStatus = npcs->BuildPathInteruptable(PathKey(), scenes->CurrentScene(), from, target,
                                                            npcMovementStepStack, false);
        // No search was started, so the flag is lowered over an empty stack. The next FixedUpdate
        // then ends the walk.
        if (!pathTaskAndStatus) {
            inPathfindingProcedure = false;
            return;
        }
        crPathfinding = StartRoutine(BuildPathCr());
        return;
    }
    if (npcs)
        npcs->BuildPathForProceduralBuilding(engine::SceneManager::GetActiveScene().name(), homeScene, from, target,
                                             *npcMovementStepStack);
    inPathfindingProcedure = false;
}

engine::Routine AnimalWalkState::BuildPathCr() {
    // A failed or dropped search counts as over too, or the animal would wait for its path for
    // ever.
    const auto over = [this] {
        return !pathTaskAndStatus || pathTaskAndStatus->isFailed || pathTaskAndStatus->isFinished;
    };
    const engine::WaitUntil waitUntilPathBuilt(over);
    co_await waitUntilPathBuilt;
    inPathfindingProcedure = false;
}

void AnimalWalkState::ChangeGridPropertiesWhenAnimalGoesToEat(const engine::Vector3Int& cell, bool change) {
    GridPropertiesManager* grids = GridPropertiesManager::Instance();
    if (!grids) return;
    if (change) {
        const GridPropertiesManager::CellPtr details = grids->GetGridPropertyDetails(cell.x, cell.y);
        // A cell that is already open is left alone and the flag stays down. If another animal
        // opened it, that animal's walk closes it, not this one.
        if (!details || details->canPlaceFurniture || !details->isNPCObstacle) return;
        details->isNPCObstacle = false;
        details->canPlaceFurniture = true;
        isGoingToEatChangedGridProperties = true;
        openedTroughCell = cell;
        return;
    }
    // openedTroughCell is never reset, so this flag alone tells whether it names a cell to close.
    // Clearing it below makes a second call harmless, such as OnDisable after OnExit.
    if (!isGoingToEatChangedGridProperties) return;
    const GridPropertiesManager::CellPtr details = grids->GetGridPropertyDetails(cell.x, cell.y);
    if (details && details->canPlaceFurniture && !details->isNPCObstacle) {
        details->isNPCObstacle = true;
        details->canPlaceFurniture = false;
    }
    isGoingToEatChangedGridProperties = false;
}

void AnimalWalkState::FixedUpdate() {
    Animal* body = animal.get();
    if (!body || inPathfindingProcedure || body->state() != this || npcIsMoving) return;
    npcCurrentGridPosition = Animal::GetGridPosition(body->transform().position());
    npcNextGridPosition = npcCurrentGridPosition;
    if (npcMovementStepStack->empty()) {
        startWalking = false;
        return;
    }
    // The path is stored with its next step at the back, so steps are taken from the end.
    const BrindleMark::NPC::NPCMovementStep step = npcMovementStepStack->back();
    npcMovementStepStack->pop_back();
    npcNextGridPosition = {step.gridCoordinate.x, step.gridCoordinate.y, 0};
    // Both times passed on come from one reading of the clock, so the step's budget is 3600 game
    // seconds even when there is no TimeManager and the reading is 0.
    const double now = GameSecondsOfDay();
    moveToGridPositionRoutine =
        StartRoutine(MoveToGridPositionRoutine(npcNextGridPosition, now + kStepBudgetSeconds, now));
}

engine::Routine AnimalWalkState::MoveToGridPositionRoutine(engine::Vector3Int target, double stepSeconds,
                                                           double gameSeconds) {
    Animal* body = animal.get();
    if (!body) co_return;
    npcIsMoving = true;
    npcNextWorldPosition = Animal::GetWorldPosition(target);
    const engine::Vector2 goal{npcNextWorldPosition.x, npcNextWorldPosition.y};
    const engine::Vector2 start = BodyPosition(*body);
    if (engine::Animator* animator = body->animator.get())
        animator->SetInteger("direction", static_cast<int>(BrindleMark::UI::CursorManager::GetDirection(
                                              engine::Vector3{goal.x - start.x, goal.y - start.y, 0})));
    const AnimalEntry* entry = body->animalEntry.get();
    const AnimalInfo* info = entry ? entry->animalInfo.get() : nullptr;
    if (stepSeconds > gameSeconds) {
        // Distance over budget, turned into real time: one unit in 3600 game seconds is 1 / 3600 /
        // 0.012, about 0.023 units a real second. Anything slower than the species' minSpeed is
        // raised to it.
        float speed = static_cast<float>(engine::Vector2::Distance(goal, start) / (stepSeconds - gameSeconds) /
                                         kRealSecondsPerGameSecond);
        if (info && speed < info->minSpeed) speed = info->minSpeed;
        // A step that would need more than maxSpeed is not walked at all; the body is put straight
        // on the goal below. Without species data there is no upper limit.
        if (!info || speed <= info->maxSpeed) {
            for (engine::Vector2 at = start; engine::Vector2::Distance(goal, at) > kArrivalDistance;
                 at = BodyPosition(*body)) {
                const engine::Vector2 offset = goal - at;
                const float length = offset.magnitude();
                const engine::Vector2 direction = length > 1e-5f ? offset / length : engine::Vector2{};
                MoveBody(*body, at + direction * (speed * engine::Time::fixedDeltaTime()));
                co_await waitForFixedUpdate;
            }
        }
    }
    // The loop stops within kArrivalDistance of the goal, so the remainder is closed here and
    // small errors do not add up from cell to cell.
    PlaceBody(*body, goal);
    npcCurrentGridPosition = target;
    npcNextGridPosition = target;
    npcIsMoving = false;
}

void AnimalWalkState::UpdateState(Animal& body) {
    // Death and sleep can break off a walk halfway; eating and idling wait until startWalking has
    // been cleared.
    if (body.CurrentHealth() <= 0) {
        body.ChangeStateTo(body.deathState.get());
        return;
    }
    if (Animal::IsTimeToSleep()) {
        body.ChangeStateTo(body.sleepState.get());
        return;
    }
    if (startWalking) return;
    if (isGoingToEat && npcMovementStepStack->empty())
        body.ChangeStateTo(body.eatState.get());
    else
        body.ChangeStateTo(body.idleState.get());
}

void AnimalWalkState::StopRoutines() {
    if (moveToGridPositionRoutine.IsRunning()) StopRoutine(moveToGridPositionRoutine);
    if (crPathfinding.IsRunning()) StopRoutine(crPathfinding);
    // Must run while pathTaskAndStatus is still set, as it decides whether a search is stopped.
    // The callers reset it afterwards.
    if (pathTaskAndStatus)
        if (NPCManager* npcs = NPCManager::Instance()) npcs->StopBuildPathInteruptable(PathKey());
}

void AnimalWalkState::OnExit(Animal& body) {
    npcIsMoving = false;
    StopRoutines();
    inPathfindingProcedure = false;
    pathTaskAndStatus = nullptr;
    if (npcMovementStepStack) npcMovementStepStack->clear();
    // Whatever ended the walk, a trough cell it opened is closed again.
    ChangeGridPropertiesWhenAnimalGoesToEat(openedTroughCell, false);
    SetEnabled(false);
    if (engine::Animator* animator = body.animator.get()) animator->SetBool("isWalking", false);
}

void AnimalWalkState::OnDisable() {
    StopRoutines();
    npcIsMoving = false;
    inPathfindingProcedure = false;
    pathTaskAndStatus = nullptr;
    ChangeGridPropertiesWhenAnimalGoesToEat(openedTroughCell, false);
}

HOLLOWMERE_REGISTER_COMPONENT(AnimalWalkState)
