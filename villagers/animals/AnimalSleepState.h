#pragma once

#include "platform/engine/Object.h"
#include "villagers/animals/AnimalState.h"

namespace engine {
class GameObject;
}

// Sleeps through the sleeping hours. Content field: "sleepParticles" (path of the object shown
// while asleep).
class AnimalSleepState : public AnimalState {
public:
    engine::Ref<engine::GameObject> sleepParticles;

    void Configure(const engine::ConfigNode& fields) override;
    void Init(Animal& animal) override;
    void UpdateState(Animal& animal) override;
    void OnEnter(Animal& animal) override;
    void OnExit(Animal& animal) override;
};
