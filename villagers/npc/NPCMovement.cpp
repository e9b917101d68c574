/*
 * Turns the step stack NPCPath fills into a villager's position, visibility and animator state.
 * FixedUpdate is the hub: it waits while the scene is unloaded, a cell move runs or a path is
 * being built. Otherwise it takes the top step or, with the stack empty, settles into the event's
 * facing and clip. In the active scene a step starts a routine that moves the villager over
 * several physics steps; in another scene the villager is put on the cell directly. Cell and world
 * conversions rely on the grid, which is fetched before sceneLoaded is set.
 */
#include "villagers/npc/NPCMovement.h"

#include <cmath>

#include "core/events/EventHandler.h"
#include "platform/animation/Animator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ConfigNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Grid.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Player.h"
#include "villagers/npc/NPCPath.h"
#include "world/time/TimeManager.h"

namespace BrindleMark::NPC {

HOLLOWMERE_REGISTER_COMPONENT(NPCMovement)

namespace {

// Without a clock the time is 0, the same fallback NPCPath uses when it stamps the steps, so both
// sides still agree.
std::chrono::seconds GameTimeOfDay() {
    const TimeManager* clock = TimeManager::Instance();
    return clock ? clock->GetGameTime() : std::chrono::seconds(0);
}

// Seconds since midnight, to compare with the clock: 08:05:30 gives 28800 + 300 + 30 = 29130.
std::chrono::seconds StepTime(const NPCMovementStep& step) {
    return std::chrono::seconds(step.hour * 3600 + step.minute * 60 + step.second);
}

engine::Vector3Int Cell3(const engine::Vector2Int& cell) {
    return {cell.x, cell.y, 0};
}

}  // namespace

// An unknown scene name is logged and leaves npcCurrentScene as it was. Each speed passes its
// present value as the fallback, so the defaults live in the header alone.
void NPCMovement::Configure(const engine::ConfigNode& fields) {
    const std::string scene = fields.String("npcCurrentScene");
    if (!scene.empty()) {
        if (const auto parsed = TryParseSceneName(scene))
            npcCurrentScene = *parsed;
        else
            engine::Log::Error("NPCMovement: \"" + scene + "\" names no scene");
    }
    npcNormalSpeed = fields.Float("npcNormalSpeed", npcNormalSpeed);
    npcMinSpeed = fields.Float("npcMinSpeed", npcMinSpeed);
    npcMaxSpeed = fields.Float("npcMaxSpeed", npcMaxSpeed);
    runningMinSpeed = fields.Float("runningMinSpeed", runningMinSpeed);
    fields.Reference("spriteRenderer", spriteRenderer);
    fields.ReferenceList("behavioursToDisableWhenNPConInactiveScene", behavioursToDisableWhenNPConInactiveScene);
}

void NPCMovement::Awake() {
    rigidBody2D = GetComponent<engine::Rigidbody2D>();
    animator = GetComponent<engine::Animator>();
    if (!animator) animator = GetComponentInChildren<engine::Animator>();
    npcPath = GetComponent<NPCPath>();
    npcTargetScene = npcCurrentScene;
    // Only provisional, as the grid is fetched later in AfterSceneLoad; InitialiseNPC then derives
    // the cells from where the villager stands.
    npcTargetGridPosition = npcCurrentGridPosition;
    npcTargetWorldPosition = transform().position();
}

void NPCMovement::Start() {
    SetIdleAnimation();
}

void NPCMovement::OnEnable() {
    subscriptions.Add(EventHandler::AfterSceneLoadEvent, this, &NPCMovement::AfterSceneLoad);
    subscriptions.Add(EventHandler::BeforeSceneUnloadEvent, this, &NPCMovement::BeforeSceneUnloaded);
}

// While disabled the villager hears no scene events, so sceneLoaded and grid keep their last
// values until the next load after it is enabled again.
void NPCMovement::OnDisable() {
    subscriptions.Clear();
}

// The grid is looked up on each load and must come first, because InitialiseNPC converts positions
// with it. Initialisation runs on the first load only, so later loads keep the cells, target and
// path already under way.
void NPCMovement::AfterSceneLoad(const std::string&) {
    grid = engine::FindObjectOfType<engine::Grid>();
    if (!npcInitialised) {
        InitialiseNPC();
        npcInitialised = true;
    }
    sceneLoaded = true;
}

// FixedUpdate takes no further step from here until AfterSceneLoad sets the flag again.
void NPCMovement::BeforeSceneUnloaded() {
    sceneLoaded = false;
}

bool NPCMovement::InActiveScene() const {
    return SceneNameToString(npcCurrentScene) == engine::SceneManager::GetActiveScene().name();
}

void NPCMovement::InitialiseNPC() {
    if (InActiveScene())
        SetNPCActiveInScene();
    else
        SetNPCInactiveInScene();
    // Previous scene equals current scene, so the first step in that scene does not count as a
    // scene change in FixedUpdate. Next and target cell equal the current one, which leaves the
    // villager with nowhere to go until an event is set.
    npcPreviousMovementStepScene = npcCurrentScene;
    npcCurrentGridPosition = GetGridPosition(Position());
    npcNextGridPosition = npcCurrentGridPosition;
    npcTargetGridPosition = npcCurrentGridPosition;
    npcTargetWorldPosition = GetWorldPosition(npcTargetGridPosition);
    npcNextWorldPosition = GetWorldPosition(npcCurrentGridPosition);
}

engine::Vector3 NPCMovement::Position() const {
    return transform().position();
}

// Jumps without walking. With a body the position goes through physics; without one the transform
// is set and its z kept, since cell positions carry no depth of their own.
void NPCMovement::PlaceAt(const engine::Vector3& worldPosition) {
    if (rigidBody2D) {
        rigidBody2D->SetPosition({worldPosition.x, worldPosition.y});
        return;
    }
    transform().SetPosition({worldPosition.x, worldPosition.y, transform().position().z});
}

void NPCMovement::FixedUpdate() {
    if (!sceneLoaded || npcIsMoving) return;
    // The finder is given this same stack to work on, so no step may be taken from it until the
    // build is over.
    if (npcPath && npcPath->IsBuilding()) {
        ResetMoveAnimation();
        return;
    }
    npcCurrentGridPosition = GetGridPosition(Position());
    npcNextGridPosition = npcCurrentGridPosition;

    NPCMovementStepStack* stack = npcPath ? npcPath->npcMovementStepStack.get() : nullptr;
    // Runs on each physics step while the villager has nowhere to go. The order counts:
    // SetNPCFacingDirection turns idle on, and SetNPCEventAnimation turns it off again when there
    // is a clip to play.
    if (!stack || stack->empty()) {
        ResetMoveAnimation();
        SetNPCFacingDirection();
        SetNPCEventAnimation();
        return;
    }

    const NPCMovementStep step = stack->back();
    npcCurrentScene = step.sceneName;
    // The first step in another scene is not walked to, as its cell belongs to a different grid:
    // the villager is placed on it. The remaining steps are then stamped afresh from the present
    // time, so a late or early arrival does not carry over into the new scene.
    if (npcCurrentScene != npcPreviousMovementStepScene) {
        npcCurrentGridPosition = Cell3(step.gridCoordinate);
        npcNextGridPosition = npcCurrentGridPosition;
        PlaceAt(GetWorldPosition(npcCurrentGridPosition));
        npcPreviousMovementStepScene = npcCurrentScene;
        npcPath->UpdateTimesOnPath();
    }

    if (InActiveScene()) {
        SetNPCActiveInScene();
        // The stamps may have changed above: take the step as it stands now.
        const NPCMovementStep next = stack->back();
        // Removed before the move starts, so the stack holds only steps not yet begun.
        stack->pop_back();
        npcNextGridPosition = Cell3(next.gridCoordinate);
        MoveToGridPositionWhenPlayerOnTheSameScene(npcNextGridPosition, StepTime(next), GameTimeOfDay());
        return;
    }

    SetNPCInactiveInScene();
    npcCurrentGridPosition = Cell3(step.gridCoordinate);
    npcNextGridPosition = npcCurrentGridPosition;
    PlaceAt(GetWorldPosition(npcCurrentGridPosition));
    // Reads the stack again because the stamps may be new. The comparison is strict: a step due at
    // 08:00:10 stays on top through that second and goes at 08:00:11, when the next step can take
    // its place.
    if (StepTime(stack->back()) < GameTimeOfDay()) stack->pop_back();
}

void NPCMovement::MoveToGridPositionWhenPlayerOnTheSameScene(engine::Vector3Int cell, std::chrono::seconds stepTime,
                                                             std::chrono::seconds gameTime) {
    // The handle is kept so that CancelNPCMovement can stop the move halfway.
    moveToGridPositionRoutine =
        StartRoutine(MoveToGridPositionWhenPlayerOnTheSameSceneRoutine(cell, stepTime, gameTime));
}

float NPCMovement::CalculateSpeed(float distance, int64_t secondsLeft) const {
    // Game seconds become real ones through kGameSecondLength. One unit due in 60 game seconds has
    // 0.72 real seconds, so about 1.39 units per second; due in 20 it would need about 4.17, which
    // the default maximum cuts to 3.
    float speed = distance / static_cast<float>(secondsLeft) / kGameSecondLength;
    // Due now: the division gives infinity (or nothing to walk: not a number); both mean hurry.
    if (std::isnan(speed)) speed = npcMaxSpeed;
    if (speed < npcMinSpeed) speed = npcMinSpeed;
    // Applied last, so the maximum wins should the content set a minimum above it.
    if (speed > npcMaxSpeed) speed = npcMaxSpeed;
    return speed;
}

engine::Routine NPCMovement::MoveToGridPositionWhenPlayerOnTheSameSceneRoutine(engine::Vector3Int cell,
                                                                               std::chrono::seconds stepTime,
                                                                               std::chrono::seconds gameTime) {
    // Keeps FixedUpdate from starting a second move, or reading a cell halfway between two, until
    // this one ends.
    npcIsMoving = true;
    npcNextWorldPosition = GetWorldPosition(cell);
    const float distance = engine::Vector3::Distance(Position(), npcNextWorldPosition);
    // Fixed once for the whole cell; the clock is not read again on the way. With the default
    // content values only a move at full speed reaches runningMinSpeed and shows the run.
    const float speed = CalculateSpeed(distance, (stepTime - gameTime).count());
    lastCellMoveSpeed = speed;
    SetMoveAnimation(cell, speed >= runningMinSpeed);

    const engine::WaitForFixedUpdate nextStep;
    while (engine::Vector3::Distance(Position(), npcNextWorldPosition) > kArrivalDistance) {
        const engine::Vector3 remaining = npcNextWorldPosition - Position();
        const engine::Vector3 unit = remaining.magnitude() > 0.00001f ? remaining.normalized() : engine::Vector3{};
        const engine::Vector3 target = Position() + unit * (speed * engine::Time::fixedDeltaTime());
        if (rigidBody2D)
            rigidBody2D->MovePosition({target.x, target.y});
        else
            transform().SetPosition({target.x, target.y, Position().z});
        co_await nextStep;
    }
    // Closes the last gap of up to kArrivalDistance, so small errors do not add up from cell to
    // cell.
    PlaceAt(npcNextWorldPosition);
    npcCurrentGridPosition = cell;
    npcNextGridPosition = cell;
    npcIsMoving = false;
}

// Takes over where to stand, where to face and what to play on arrival; it starts no walk itself.
// A null event changes nothing.
void NPCMovement::SetScheduleEventDetails(const ScheduleEventRef& event) {
    if (!event) return;
    npcCurrentScheduleEvent = event;
    npcTargetScene = event->toSceneName;
    npcTargetGridPosition = {event->toGridCoordinate.x, event->toGridCoordinate.y, 0};
    npcTargetWorldPosition = GetWorldPosition(npcTargetGridPosition);
    npcFacingDirectionAtDestination = event->npcFacingDirectionAtDestination;
    npcTargetAnimationClip = event->animationAtDestination;
    // Also resets the flag that marks a clip as already announced, so the new event's clip gets
    // its turn when the stack runs empty.
    ClearNPCEventAnimation();
}

// Stops the path request before emptying the stack the finder shares, then drops the cell move and
// the event's clip. The facing for the destination is kept.
void NPCMovement::CancelNPCMovement() {
    if (npcPath) {
        npcPath->StopBuildingPathInterruptable();
        npcPath->npcMovementStepStack->clear();
    }
    npcNextGridPosition = {};
    npcNextWorldPosition = {};
    // A stopped routine never reaches its own reset of this flag, and FixedUpdate would stay
    // blocked if it remained set.
    npcIsMoving = false;
    if (moveToGridPositionRoutine) StopRoutine(moveToGridPositionRoutine);
    moveToGridPositionRoutine = {};
    ResetMoveAnimation();
    ClearNPCEventAnimation();
    // Otherwise FixedUpdate would find the stack empty and start the cancelled event's clip again.
    npcTargetAnimationClip = nullptr;
    SetBool("idle", false);
    SetIdleAnimation();
}

// A villager with an event clip keeps its pose and does not turn.
void NPCMovement::TryToLookOnPlayer() {
    if (npcTargetAnimationClip) return;
    const ::Player* player = ::Player::Instance();
    if (!player) return;
    SetDirection(player->GetCharacterPivotPosition() - Position());
}

void NPCMovement::SetNPCActiveInScene() {
    for (const auto& behaviour : behavioursToDisableWhenNPConInactiveScene)
        if (behaviour) behaviour->SetEnabled(true);
    if (spriteRenderer) spriteRenderer->SetEnabled(true);
    npcActiveInScene = true;
}

// Switches only the sprite and the listed behaviours, so FixedUpdate can go on following the path
// out of sight. Empty references in the list are skipped.
void NPCMovement::SetNPCInactiveInScene() {
    for (const auto& behaviour : behavioursToDisableWhenNPConInactiveScene)
        if (behaviour) behaviour->SetEnabled(false);
    if (spriteRenderer) spriteRenderer->SetEnabled(false);
    npcActiveInScene = false;
}

engine::Vector3Int NPCMovement::GetGridPosition(const engine::Vector3& worldPosition) const {
    return grid ? grid->WorldToCell(worldPosition) : engine::Vector3Int{};
}

engine::Vector3 NPCMovement::GetWorldPosition(const engine::Vector3Int& cell) const {
    const engine::Vector3 corner =
        grid ? grid->CellToWorld(cell) : engine::Vector3{static_cast<float>(cell.x), static_cast<float>(cell.y), 0};
    // From the cell's corner to its centre, for cells one unit wide: without a grid, cell (3, -2)
    // gives (3.5, -1.5).
    return corner + engine::Vector3{0.5f, 0.5f, 0};
}

void NPCMovement::SetBool(const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void NPCMovement::SetInteger(const char* name, int value) {
    if (animator) animator->SetInteger(name, value);
}

// The longer axis decides and a tie goes to the horizontal one: (0.5, -0.5) gives Right, (0.2,
// -0.5) gives Down.
void NPCMovement::SetDirection(const engine::Vector3& towards) {
    Direction direction = Direction::Down;
    if (std::abs(towards.x) >= std::abs(towards.y))
        direction = towards.x > 0 ? Direction::Right : Direction::Left;
    else if (towards.y > 0)
        direction = Direction::Up;
    SetInteger("direction", static_cast<int>(direction));
}

void NPCMovement::SetMoveAnimation(const engine::Vector3Int& cell, bool running) {
    SetBool("idle", false);
    // Must come before SetDirection, because it also sets the direction to 0.
    ResetMoveAnimation();
    SetBool("isRunning", running);
    SetBool("isWalking", !running);
    SetDirection(GetWorldPosition(cell) - Position());
    OnAnimationVariablesSet.Raise();
}

void NPCMovement::ResetMoveAnimation() {
    SetBool("isWalking", false);
    SetBool("isRunning", false);
    SetInteger("direction", 0);
}

void NPCMovement::SetIdleAnimation() {
    SetInteger("direction", static_cast<int>(Direction::Down));
    SetBool("idle", true);
}

void NPCMovement::ResetIdleAnimation() {
    SetBool("idle", false);
}

void NPCMovement::SetNPCFacingDirection() {
    SetBool("idle", false);
    SetBool("idle", true);
    SetInteger("direction", static_cast<int>(npcFacingDirectionAtDestination));
}

// Called on each physics step at rest, yet it announces the clip and fires the trigger once:
// animatorRuntimeAnimationChanged holds it back until ClearNPCEventAnimation resets the flag.
void NPCMovement::SetNPCEventAnimation() {
    if (!npcTargetAnimationClip) {
        SetBool("eventAnimation", false);
        return;
    }
    SetBool("idle", false);
    SetBool("eventAnimation", true);
    if (animatorRuntimeAnimationChanged) return;
    SpecialAnimationReadyToBeApplied.Raise(npcTargetAnimationClip);
    if (animator) animator->SetTrigger("eventTrigger");
    animatorRuntimeAnimationChanged = true;
}

// Raises the event even when no clip was playing, so listeners must cope with repeated calls. The
// rotation goes back to zero as well.
void NPCMovement::ClearNPCEventAnimation() {
    SpecialAnimationCleared.Raise();
    animatorRuntimeAnimationChanged = false;
    SetBool("eventAnimation", false);
    transform().SetEulerAngles({0, 0, 0});
}

}  // namespace BrindleMark::NPC
