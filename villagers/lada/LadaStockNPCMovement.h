#pragma once

#include <chrono>

#include "core/events/Subscriptions.h"
#include "core/types/Direction.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "villagers/npc/NPCScheduleEvent.h"

namespace engine {
class Animator;
class Grid;
class Rigidbody2D;
}  // namespace engine

namespace BrindleMark::NPC {

class LadaStockNPCPath;

// The single-scene villager's mover. It never runs: a cell it cannot reach in time at its
// highest speed, or one already due, it jumps onto, and after a jump it takes up to 50 more
// steps in the same physics step, so a villager behind its schedule catches up at once.
// Content: {"type": "LadaStockNPCMovement", "npcMinSpeed": 1, "npcMaxSpeed": 3, "npcNormalSpeed": 2}
class LadaStockNPCMovement : public engine::Component {
public:
    static constexpr int kMaxCatchUpSteps = 50;

    engine::Vector3Int npcCurrentGridPosition;
    engine::Vector3Int npcTargetGridPosition;
    engine::Vector3 npcTargetWorldPosition;
    float npcMinSpeed = 1;
    float npcMaxSpeed = 3;
    float npcNormalSpeed = 2;
    engine::Vector3Int npcNextGridPosition;
    engine::Vector3 npcNextWorldPosition;
    engine::Ref<engine::Grid> grid;
    bool npcIsMoving = false;
    engine::Ref<engine::Rigidbody2D> rigidBody2D;
    engine::Ref<engine::Animator> animator;
    engine::Ref<LadaStockNPCPath> npcPath;
    engine::RoutineHandle moveToGridPositionRoutine;
    ScheduleEventRef npcCurrentScheduleEvent;
    Direction npcFacingDirectionAtDestination = Direction::None;
    float npcCalculatedSpeed = 0;
    bool instantMovementToTargetPoint = false;

    void Configure(const engine::ConfigNode& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    bool Initialized() const { return initialized; }
    void AfterSceneLoad(const std::string& sceneName);
    void InitialiseNPC();
    void MoveInstantly(const ScheduleEventRef& event);
    void SetScheduleEventDetails(const ScheduleEventRef& event);
    void MakeStep();
    void MoveToGridPosition(engine::Vector3Int cell, std::chrono::seconds stepTime, std::chrono::seconds clockTime);

    void SetMoveAnimation(const engine::Vector3Int& cell);
    void ResetMoveAnimation();
    void SetNPCFacingDirection();
    void ResetIdleAnimation();
    // (0, 0, 0) before the grid is known.
    engine::Vector3Int GetGridPosition(const engine::Vector3& worldPosition) const;
    engine::Vector3 GetWorldPosition(const engine::Vector3Int& cell) const;

private:
    engine::Routine MoveToGridPositionRoutine(engine::Vector3Int cell, std::chrono::seconds stepTime,
                                              std::chrono::seconds clockTime);
    void PlaceAt(const engine::Vector3& worldPosition);
    void SetBool(const char* name, bool value);
    void SetInteger(const char* name, int value);

    bool initialized = false;
    Subscriptions subscriptions;
};

}  // namespace BrindleMark::NPC
