#pragma once

#include "villagers/animals/AnimalState.h"

// The death animation; 3 seconds after entering the body leaves the scheduler.
class AnimalDeathState : public AnimalState {
public:
    static constexpr float CHANGE_STATE_AFTER = 3.0f;

    float lastTime = 0;

    void Init(Animal& animal) override;
    void UpdateState(Animal& animal) override;
    void OnEnter(Animal& animal) override;
    void OnExit(Animal& animal) override;
};
