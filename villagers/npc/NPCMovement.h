#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "core/events/Event.h"
#include "core/events/Subscriptions.h"
#include "core/scenes/SceneName.h"
#include "core/types/Direction.h"
#include "platform/animation/AnimationClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "villagers/npc/NPCScheduleEvent.h"

namespace engine {
class Animator;
class Grid;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

namespace BrindleMark::NPC {

class NPCPath;

// Walks a villager along the timed steps its path stacks. In the player's scene it walks each
// cell at the speed that brings it there on time; elsewhere it is hidden and stands on each
// step as it falls due, one step per physics step at most.
// Content: {"type": "NPCMovement", "npcCurrentScene": "Scene2_Town", "npcNormalSpeed": 2,
//   "npcMinSpeed": 1, "npcMaxSpeed": 3, "runningMinSpeed": 3, "spriteRenderer": "<object>",
//   "behavioursToDisableWhenNPConInactiveScene": ["<object>", ...]}
// Each entry of the list names an object whose first component is switched with the villager.
class NPCMovement : public engine::Component {
public:
    // Real seconds one game second lasts.
    static constexpr float kGameSecondLength = 0.012f;
    // Closer than this to a cell's centre counts as there.
    static constexpr float kArrivalDistance = 0.0625f;

    SceneName npcCurrentScene = SceneName::Scene1_Farm;
    SceneName npcTargetScene = SceneName::Scene1_Farm;
    engine::Vector3Int npcCurrentGridPosition;
    engine::Vector3Int npcTargetGridPosition;
    engine::Vector3 npcTargetWorldPosition;
    Direction npcFacingDirectionAtDestination = Direction::None;
    SceneName npcPreviousMovementStepScene = SceneName::Scene1_Farm;
    engine::Vector3Int npcNextGridPosition;
    engine::Vector3 npcNextWorldPosition;
    float npcNormalSpeed = 2;
    float npcMinSpeed = 1;
    float npcMaxSpeed = 3;
    float runningMinSpeed = 3;
    bool npcIsMoving = false;
    engine::ClipRef npcTargetAnimationClip;
    std::vector<engine::Ref<engine::Component>> behavioursToDisableWhenNPConInactiveScene;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Grid> grid;
    engine::Ref<engine::Rigidbody2D> rigidBody2D;
    engine::Ref<engine::Animator> animator;
    engine::Ref<NPCPath> npcPath;

    Event<> OnAnimationVariablesSet;
    Event<const engine::ClipRef&> SpecialAnimationReadyToBeApplied;
    Event<> SpecialAnimationCleared;

    void Configure(const engine::ConfigNode& fields) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    bool NPCinitialised() const { return npcInitialised; }
    bool GridLoaded() const { return static_cast<bool>(grid); }
    bool NpcActiveInScene() const { return npcActiveInScene; }
    bool SceneLoaded() const { return sceneLoaded; }
    const ScheduleEventRef& NpcCurrentScheduleEvent() const { return npcCurrentScheduleEvent; }
    // The speed of the last cell move started, in world units per real second.
    float LastCellMoveSpeed() const { return lastCellMoveSpeed; }

    void AfterSceneLoad(const std::string& sceneName);
    void BeforeSceneUnloaded();
    void InitialiseNPC();
    void SetScheduleEventDetails(const ScheduleEventRef& event);
    void CancelNPCMovement();
    void TryToLookOnPlayer();
    void SetNPCActiveInScene();
    void SetNPCInactiveInScene();
    void MoveToGridPositionWhenPlayerOnTheSameScene(engine::Vector3Int cell, std::chrono::seconds stepTime,
                                                    std::chrono::seconds gameTime);

    // The cell under a world position; (0, 0, 0) without a grid.
    engine::Vector3Int GetGridPosition(const engine::Vector3& worldPosition) const;
    // The cell's centre.
    engine::Vector3 GetWorldPosition(const engine::Vector3Int& cell) const;
    // Speed of a cell move over a distance due in the given game seconds, clamped.
    float CalculateSpeed(float distance, int64_t secondsLeft) const;

    void SetDirection(const engine::Vector3& towards);
    void SetMoveAnimation(const engine::Vector3Int& cell, bool running);
    void ResetMoveAnimation();
    void SetIdleAnimation();
    void ResetIdleAnimation();
    void SetNPCFacingDirection();
    void SetNPCEventAnimation();
    void ClearNPCEventAnimation();

private:
    engine::Routine MoveToGridPositionWhenPlayerOnTheSameSceneRoutine(engine::Vector3Int cell,
                                                                      std::chrono::seconds stepTime,
                                                                      std::chrono::seconds gameTime);
    bool InActiveScene() const;
    void PlaceAt(const engine::Vector3& worldPosition);
    engine::Vector3 Position() const;
    void SetBool(const char* name, bool value);
    void SetInteger(const char* name, int value);

    bool npcInitialised = false;
    bool animatorRuntimeAnimationChanged = false;
    ScheduleEventRef npcCurrentScheduleEvent;
    bool npcActiveInScene = false;
    bool sceneLoaded = false;
    engine::RoutineHandle moveToGridPositionRoutine;
    float lastCellMoveSpeed = 0;
    Subscriptions subscriptions;
};

}  // namespace BrindleMark::NPC
