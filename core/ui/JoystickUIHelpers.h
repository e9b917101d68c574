#pragma once

#include <utility>
#include <vector>

#include "core/scheduler/BaseSchedulerBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

// Shows the gamepad button hints while a gamepad is in use and hides them otherwise, checked
// at the scheduler's rate while its object is active.
class JoystickUIHelpers : public BrindleMark::Scheduler::BaseSchedulerBehaviour {
public:
    static constexpr int kFrequency = 20;
    static constexpr int kPhase = 47;

    // Fields: "joystickButtonHelpers": paths of the hint objects.
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    std::pair<int, int> GetFrequencyAndPhase() override { return {kFrequency, kPhase}; }
    void Run(float time) override;

    void CheckUIhelpers();
    // The state the hints were last put in; starts as shown.
    bool HelpersEnabled() const { return helpersEnabled; }

    std::vector<engine::Ref<engine::GameObject>> joystickButtonHelpers;

private:
    bool helpersEnabled = true;
};
