#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "villagers/animals/AnimalState.h"

// Walks straight to the house's outdoor door cell at 1 unit a second, its collider off, and
// ends the body there.
class AnimalForceGoInDirectionState : public AnimalState {
public:
    static constexpr float kSpeed = 1.0f;

    engine::Ref<Animal> animal;
    engine::Vector3 npcTargetWorldPosition{};
    bool goInside = false;

    void Init(Animal& animal) override;
    void UpdateState(Animal& animal) override;
    void OnEnter(Animal& animal) override;
    void OnExit(Animal& animal) override;

    void FixedUpdate() override;
};
