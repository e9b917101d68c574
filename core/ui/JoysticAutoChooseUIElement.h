#pragma once

#include <utility>

#include "core/scheduler/BaseSchedulerBehaviour.h"

// With a gamepad in use, makes sure something on screen is selected, so that menus can be
// driven without a pointer. Runs at the scheduler's rate, also while its object is hidden.
class JoysticAutoChooseUIElement : public BrindleMark::Scheduler::BaseSchedulerBehaviour {
public:
    static constexpr int kFrequency = 37;
    static constexpr int kPhase = 73;

    void Start() override;
    std::pair<int, int> GetFrequencyAndPhase() override { return {kFrequency, kPhase}; }
    void Run(float time) override;
};
