#pragma once

#include <utility>
#include <vector>

#include "core/scheduler/BaseSchedulerBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

// Shows the touch hints on phones while no gamepad is in use. Elsewhere the hints are hidden
// before the first frame and never checked again.
class TouchUIHelpers : public BrindleMark::Scheduler::BaseSchedulerBehaviour {
public:
    static constexpr int kFrequency = 31;
    static constexpr int kPhase = 3;

    // Fields: "touchHelpers": paths of the hint objects.
    void Configure(const engine::ConfigNode& fields) override;
    void Start() override;
    std::pair<int, int> GetFrequencyAndPhase() override { return {kFrequency, kPhase}; }
    void Run(float time) override;

    void CheckUIhelpers();
    // Hides every touch hint; the remembered state is left as it is.
    void DisableAll();
    bool HelpersEnabled() const { return helpersEnabled; }

    std::vector<engine::Ref<engine::GameObject>> touchHelpers;

private:
    bool helpersEnabled = true;
};
