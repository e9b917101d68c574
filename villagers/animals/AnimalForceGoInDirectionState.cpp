/*
 * Walks the body in a straight line to one cell fixed on entry, then reports the transition as
 * ended. OnEnter chooses the target and the facing and switches the collider off, FixedUpdate
 * takes one step per physics tick until the body is close enough, and OnExit switches the collider
 * on again. UpdateState stays empty because the movement is paced by physics time.
 */
#include "villagers/animals/AnimalForceGoInDirectionState.h"

#include "platform/animation/Animator.h"
#include "platform/engine/Content.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/cursor/CursorManager.h"
#include "villagers/animals/Animal.h"
#include "villagers/animals/AnimalEntry.h"
#include "villagers/animals/AnimalWalkState.h"
#include "world/buildings/BuildingCoop.h"

void AnimalForceGoInDirectionState::Init(Animal& body) {
    animal = &body;
    SetEnabled(false);
}

void AnimalForceGoInDirectionState::OnEnter(Animal& body) {
    SetEnabled(true);
    if (engine::Collider2D* collider = body.animalCollider2D.get()) collider->SetEnabled(false);
    if (engine::Animator* animator = body.animator.get()) animator->SetBool("isWalking", true);
    const AnimalEntry* entry = body.animalEntry.get();
    const BuildingCoop* coop = entry ? entry->building.get() : nullptr;
    // Without a house or species data the target stays the body's own cell, so the walk still ends
    // through the normal arrival test.
    engine::Vector3Int door = Animal::GetGridPosition(body.transform().position());
    if (coop && entry->animalInfo) {
        const engine::Vector2Int exit = entry->animalInfo->houseInfo.exitFromOutsideOfBuildingTile;
        // The offset counts from the house's cell: a house at (10, 5) with offset (0, -1) gives
        // the door cell (10, 4).
        door = {coop->position.x + exit.x, coop->position.y + exit.y, 0};
    }
    npcTargetWorldPosition = Animal::GetWorldPosition(door);
    const engine::Vector3Int current = Animal::GetGridPosition(body.transform().position());
    // The facing is set once, from the difference in cells, since a straight walk needs no later
    // turn.
    if (engine::Animator* animator = body.animator.get())
        animator->SetInteger("direction", static_cast<int>(BrindleMark::UI::CursorManager::GetDirection(
                                              engine::Vector3Int{door.x - current.x, door.y - current.y, 0})));
}

void AnimalForceGoInDirectionState::UpdateState(Animal& /*animal*/) {}

void AnimalForceGoInDirectionState::FixedUpdate() {
    Animal* body = animal.get();
    engine::Rigidbody2D* rb = body ? body->rigidBody2D.get() : nullptr;
    if (!body) return;
    const engine::Vector3 position = body->transform().position();
    const engine::Vector2 offset{npcTargetWorldPosition.x - position.x, npcTargetWorldPosition.y - position.y};
    const float distance = offset.magnitude();
    // Arrival is tested before moving, and the return keeps a finished walk from taking another
    // step.
    if (distance < AnimalWalkState::kArrivalDistance) {
        body->TransitionEnded();
        return;
    }
    // A near-zero distance gives no direction instead of a division by zero.
    const engine::Vector2 direction = distance > 1e-5f ? offset / distance : engine::Vector2{};
    const engine::Vector2 next =
        engine::Vector2{position.x, position.y} + direction * (kSpeed * engine::Time::fixedDeltaTime());
    if (rb)
        rb->MovePosition(next);
    else
        body->transform().SetPosition({next.x, next.y, position.z});
}

void AnimalForceGoInDirectionState::OnExit(Animal& body) {
    SetEnabled(false);
    if (engine::Collider2D* collider = body.animalCollider2D.get()) collider->SetEnabled(true);
}

HOLLOWMERE_REGISTER_COMPONENT(AnimalForceGoInDirectionState)
