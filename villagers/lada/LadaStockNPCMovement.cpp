/*
 * Walks a villager along a stack of timed steps. FixedUpdate takes a step from npcPath when no
 * move is running, and a routine glides to that cell so as to arrive at the step's game time, or
 * places the villager there at once when it is late. npcIsMoving keeps FixedUpdate from starting a
 * second routine, and instantMovementToTargetPoint tells it whether the last step was placed
 * without gliding. InitialiseNPC must come first, as the grid, body, animator and path are found
 * there.
 */
#include "villagers/lada/LadaStockNPCMovement.h"

#include <algorithm>
#include <cmath>

#include "core/events/EventHandler.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Grid.h"
#include "villagers/lada/LadaStockNPCPath.h"
#include "villagers/npc/NPCMovement.h"
#include "world/time/TimeManager.h"

namespace BrindleMark::NPC {

HOLLOWMERE_REGISTER_COMPONENT(LadaStockNPCMovement)

void LadaStockNPCMovement::Configure(const engine::ConfigNode& fields) {
    npcMinSpeed = fields.Float("npcMinSpeed", npcMinSpeed);
    npcMaxSpeed = fields.Float("npcMaxSpeed", npcMaxSpeed);
    npcNormalSpeed = fields.Float("npcNormalSpeed", npcNormalSpeed);
}

void LadaStockNPCMovement::OnEnable() {
    subscriptions.Add(EventHandler::AfterSceneLoadEvent, this, &LadaStockNPCMovement::AfterSceneLoad);
}

void LadaStockNPCMovement::OnDisable() {
    subscriptions.Clear();
}

void LadaStockNPCMovement::AfterSceneLoad(const std::string&) {
    InitialiseNPC();
}

void LadaStockNPCMovement::InitialiseNPC() {
    // Scene load, MoveInstantly and SetScheduleEventDetails can each arrive first, so the flag
    // lets the setup run once and turns later calls into no-ops.
    if (initialized) return;
    initialized = true;
    grid = engine::FindObjectOfType<engine::Grid>();
    const engine::Vector3Int cell = GetGridPosition(transform().position());
    npcCurrentGridPosition = npcTargetGridPosition = npcNextGridPosition = cell;
    npcTargetWorldPosition = npcNextWorldPosition = GetWorldPosition(cell);
    rigidBody2D = GetComponent<engine::Rigidbody2D>();
    animator = GetComponent<engine::Animator>();
    npcPath = GetComponent<LadaStockNPCPath>();
}

void LadaStockNPCMovement::MoveInstantly(const ScheduleEventRef& event) {
    InitialiseNPC();
    if (!event) return;
    const engine::Vector3Int cell{event->toGridCoordinate.x, event->toGridCoordinate.y, 0};
    PlaceAt(GetWorldPosition(cell));
    npcCurrentGridPosition = npcNextGridPosition = cell;
    npcFacingDirectionAtDestination = event->npcFacingDirectionAtDestination;
    ResetMoveAnimation();
    SetNPCFacingDirection();
}

// Records the goal and the facing for arrival; it starts no movement, which comes from the steps
// in npcPath. An empty event leaves the previous goal in place.
void LadaStockNPCMovement::SetScheduleEventDetails(const ScheduleEventRef& event) {
    if (!initialized) InitialiseNPC();
    if (!event) return;
    npcCurrentScheduleEvent = event;
    npcTargetGridPosition = {event->toGridCoordinate.x, event->toGridCoordinate.y, 0};
    npcTargetWorldPosition = GetWorldPosition(npcTargetGridPosition);
    npcFacingDirectionAtDestination = event->npcFacingDirectionAtDestination;
}

void LadaStockNPCMovement::FixedUpdate() {
    // Before its scene's load completes the mover has no grid and no path to follow.
    if (!initialized || npcIsMoving) return;
    MakeStep();
    // Late steps finish without gliding, so several can be worked off in one fixed update; the cap
    // bounds how many, and the rest wait for the next update.
    for (int i = 0; i < kMaxCatchUpSteps && instantMovementToTargetPoint && !npcIsMoving; ++i) MakeStep();
}

void LadaStockNPCMovement::MakeStep() {
    npcCurrentGridPosition = npcNextGridPosition = GetGridPosition(transform().position());
    if (!npcPath || !npcPath->npcMovementStepStack || npcPath->npcMovementStepStack->empty()) {
        // Clearing the flag ends the catch-up loop. ResetMoveAnimation sets "direction" to 0, so
        // the facing has to be written after it.
        instantMovementToTargetPoint = false;
        ResetMoveAnimation();
        SetNPCFacingDirection();
        return;
    }
    const NPCMovementStep step = npcPath->npcMovementStepStack->back();
    npcPath->npcMovementStepStack->pop_back();
    npcNextGridPosition = {step.gridCoordinate.x, step.gridCoordinate.y, 0};
    // Seconds since midnight, to compare with the game clock: 9:05:30 becomes 32400 + 300 + 30 =
    // 32730.
    const std::chrono::seconds stepTime{step.hour * 3600 + step.minute * 60 + step.second};
    const TimeManager* clock = TimeManager::Instance();
    MoveToGridPosition(npcNextGridPosition, stepTime, clock ? clock->GetGameTime() : std::chrono::seconds{0});
}

void LadaStockNPCMovement::MoveToGridPosition(engine::Vector3Int cell, std::chrono::seconds stepTime,
                                              std::chrono::seconds clockTime) {
    moveToGridPositionRoutine = StartRoutine(MoveToGridPositionRoutine(cell, stepTime, clockTime));
}

// The parameters are taken by value because the routine can outlive the call once it suspends at
// co_await, when references to the caller's variables would dangle.
engine::Routine LadaStockNPCMovement::MoveToGridPositionRoutine(engine::Vector3Int cell, std::chrono::seconds stepTime,
                                                                std::chrono::seconds clockTime) {
    npcIsMoving = true;
    instantMovementToTargetPoint = true;
    SetMoveAnimation(cell);
    npcNextWorldPosition = GetWorldPosition(cell);
    if (stepTime > clockTime) {
        const float secondsLeft = static_cast<float>((stepTime - clockTime).count());
        const float distance = engine::Vector3::Distance(transform().position(), npcNextWorldPosition);
        // The speed that covers the distance in the time left, with game seconds scaled by
        // kGameSecondLength. Distance 2 with 50 seconds left gives 0.04 divided by that length,
        // raised to npcMinSpeed if lower, which means arriving early.
        npcCalculatedSpeed = std::max(distance / secondsLeft / NPCMovement::kGameSecondLength, npcMinSpeed);
        // A speed above npcMaxSpeed skips the glide, and the villager is placed below just as for
        // a late step.
        if (npcCalculatedSpeed <= npcMaxSpeed) {
            const engine::WaitForFixedUpdate nextStep;
            while (engine::Vector3::Distance(transform().position(), npcNextWorldPosition) >
                   NPCMovement::kArrivalDistance) {
                const engine::Vector3 position = transform().position();
                const engine::Vector3 remaining = npcNextWorldPosition - position;
                const engine::Vector3 unit =
                    remaining.magnitude() > 0.00001f ? remaining.normalized() : engine::Vector3{};
                const engine::Vector3 target = position + unit * (npcCalculatedSpeed * engine::Time::fixedDeltaTime());
                if (rigidBody2D)
                    rigidBody2D->MovePosition({target.x, target.y});
                else
                    transform().SetPosition({target.x, target.y, position.z});
                // Having glided, this step no longer counts as instant, so the catch-up loop does
                // not follow it with another.
                instantMovementToTargetPoint = false;
                co_await nextStep;
            }
        }
    }
    // Does the whole move for a late step and, after a glide, removes the small remainder so the
    // villager ends on the cell's centre.
    PlaceAt(npcNextWorldPosition);
    npcCurrentGridPosition = npcNextGridPosition = cell;
    // Cleared last, since FixedUpdate may start the next step once it is false.
    npcIsMoving = false;
}

void LadaStockNPCMovement::PlaceAt(const engine::Vector3& worldPosition) {
    if (rigidBody2D)
        rigidBody2D->SetPosition({worldPosition.x, worldPosition.y});
    else
        transform().SetPosition({worldPosition.x, worldPosition.y, transform().position().z});
}

void LadaStockNPCMovement::SetMoveAnimation(const engine::Vector3Int& cell) {
    SetBool("idle", false);
    ResetMoveAnimation();
    SetBool("isWalking", true);
    const engine::Vector3 towards = GetWorldPosition(cell) - transform().position();
    Direction direction = Direction::Down;
    // The longer axis decides, with ties going sideways: (1, -2) gives Down, (1, 1) gives Right.
    if (std::abs(towards.x) >= std::abs(towards.y))
        direction = towards.x > 0 ? Direction::Right : Direction::Left;
    else if (towards.y > 0)
        direction = Direction::Up;
    SetInteger("direction", static_cast<int>(direction));
}

void LadaStockNPCMovement::ResetMoveAnimation() {
    SetBool("isWalking", false);
    SetBool("isRunning", false);
    SetInteger("direction", 0);
}

void LadaStockNPCMovement::SetNPCFacingDirection() {
    SetBool("idle", false);
    SetBool("idle", true);
    SetInteger("direction", static_cast<int>(npcFacingDirectionAtDestination));
}

void LadaStockNPCMovement::ResetIdleAnimation() {
    SetBool("idle", false);
}

engine::Vector3Int LadaStockNPCMovement::GetGridPosition(const engine::Vector3& worldPosition) const {
    return grid ? grid->WorldToCell(worldPosition) : engine::Vector3Int{};
}

// Gives the cell's centre, not its corner; without a grid, cell (3, 4) gives (3.5, 4.5).
engine::Vector3 LadaStockNPCMovement::GetWorldPosition(const engine::Vector3Int& cell) const {
    const engine::Vector3 corner =
        grid ? grid->CellToWorld(cell) : engine::Vector3{static_cast<float>(cell.x), static_cast<float>(cell.y), 0};
    return corner + engine::Vector3{0.5f, 0.5f, 0};
}

// The null test here spares the callers their own, so a villager without an animator still moves.
void LadaStockNPCMovement::SetBool(const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void LadaStockNPCMovement::SetInteger(const char* name, int value) {
    if (animator) animator->SetInteger(name, value);
}

}  // namespace BrindleMark::NPC
