/*
 * Declares the idle state, which holds only its current wait: a start time and a length, both set
 * again on entry.
 */
#pragma once

#include "villagers/animals/AnimalState.h"

// Stands for 3 to 6 seconds, then walks.
class AnimalIdleState : public AnimalState {
public:
    static constexpr float MIN_CHANGE_STATE_AFTER = 3.0f;
    static constexpr float MAX_CHANGE_STATE_AFTER = 6.0f;

    float lastTime = 0;
    // Seconds to wait, counted from lastTime.
    float changeStateAfter = 0;

    void Init(Animal& animal) override;
    void UpdateState(Animal& animal) override;
    void OnEnter(Animal& animal) override;
    void OnExit(Animal& animal) override;
};
